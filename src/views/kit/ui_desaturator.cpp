/*
 * Swaps the materials of an object's images for a grey one and back, and ties that to whether a
 * button can be used. Init stores each image with its own material, and Paint walks that list in
 * either direction. The list must hold original materials only, so a rebuild takes the grey off
 * before it collects and puts it back afterwards.
 */
#include "views/kit/ui_desaturator.h"

#include "app/util/debug.h"
#include "app/view/host_button.h"

namespace tessera {

REGISTER_SCRIPT(UiDesaturator);

void UiDesaturator::Fields(FieldList& field) {
  field("desaturateMaterial", _desaturateMaterial);
  field("alsoTintColor", _alsoTintColor);
  field("tintColor", _tintColor);
}

void UiDesaturator::Init(bool rebuild) {
  if (_initialized && !rebuild) return;
  // Grey must not be remembered as an image's own look.
  if (_isDesaturated) Paint(false);
  _images.clear();
  for (const Handle<Image>& image : object().GetAllInChildren<Image>()) {
    _images.push_back({image, image->material()});
  }
  // Paints the new list, so that children added while the object is grey turn grey too.
  if (_isDesaturated) Paint(true);
  _initialized = true;
}

void UiDesaturator::OnChildrenChanged() {
  // Changes before the first Init need no work, since Init will collect the children as they are
  // then.
  if (_initialized) Init(true);
}

void UiDesaturator::SetDesaturated(bool value) {
  Init(false);
  if (value == _isDesaturated) return;
  // Leaves the state unchanged, so a later call can still succeed once a material is set.
  if (value && !_desaturateMaterial) {
    return Debug::Warning("UiDesaturator: desaturateMaterial is not assigned.");
  }
  Paint(value);
  _isDesaturated = value;
}

void UiDesaturator::Paint(bool grey) {
  for (const auto& [image, material] : _images) {
    // An image may have been destroyed since it was collected.
    if (!image) continue;
    image->material(grey ? _desaturateMaterial : material);
    if (_alsoTintColor) image->shade(grey ? _tintColor : Color());
  }
}

namespace {

// Greys a button out while it is not interactable.
class NonInteractableDesature final : public Script {
  void Fields(FieldList& field) override {
    field("uiDesaturator", _uiDesaturator);
    field("Button", _button);
  }

  void OnEnable() override {
    _button->OnInteractable(_subscriptions, {*this, &NonInteractableDesature::Apply});
  }
  // Each OnEnable subscribes again, so without this the handlers would pile up.
  void OnDisable() override { _subscriptions.CancelAll(); }
  void Apply(bool interactable) { _uiDesaturator->SetDesaturated(!interactable); }

  Handle<UiDesaturator> _uiDesaturator;
  Handle<HostButton> _button;
  Subscriptions _subscriptions;
};
REGISTER_SCRIPT(NonInteractableDesature);

}  // namespace
}  // namespace tessera
