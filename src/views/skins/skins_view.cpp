// The screen of card backs and the scripts of its items. The skins' logics fill the screen.
#include "app/view/host_button.h"
#include "app/view/host_view.h"
#include "engine/text/text.h"
#include "engine/ui/image.h"
#include "meta/view_interfaces.h"
#include "views/skins/card_back.h"

namespace tessera {
namespace {

// Hands out its one object through ISkinsView. The getter dereferences the handle without a check,
// so the field has to be bound before it is called.
class SkinsView final : public HostView, public ISkinsView {
  SceneObject& cardSkinsParentTransform() const override { return *_cardSkinsParent; }

  void Fields(FieldList& field) override { field("CardSkinsParentTransform", _cardSkinsParent); }
  void Set() override {}

  Handle<SceneObject> _cardSkinsParent;
};
REGISTER_SCRIPT(SkinsView);

// Shows the state of one skin by switching three groups of objects, and turns a click into a
// selection.
class CardSkinView final : public HostView {
  using Objects = std::vector<Handle<SceneObject>>;

  static void Show(const Objects& objects, bool shown) {
    for (const Handle<SceneObject>& object : objects) object->SetActive(shown);
  }

  void Fields(FieldList& field) override {
    field("SelectButton", _selectButton);
    field("WatchAdLayoutObjects", _watchAdLayoutObjects);
    field("LockedLayoutObjects", _lockedLayoutObjects);
    field("SelectedLayoutObjects", _selectedLayoutObjects);
  }

  void Set() override {
    // Six events share one handler. UpdateView reads the whole state afresh, so it does not matter
    // which event came or in what order.
    const Handler<> update{*this, &CardSkinView::UpdateView};
    _linkedEntity->OnLocked(update);
    _linkedEntity->OnLockedRemoved(update);
    _linkedEntity->OnAvailable(update);
    _linkedEntity->OnAvailableRemoved(update);
    _linkedEntity->OnSelected(update);
    _linkedEntity->OnSelectedRemoved(update);
    if (_selectButton) _selectButton->OnClick(_subs, {*this, &CardSkinView::Select});
    // Draws the state that the skin already has when it is linked, without waiting for one of the
    // events above.
    UpdateView();
  }

  void UpdateView() {
    const Entity& skin = *_linkedEntity;
    // Locked wins over the ad layout: a skin that is neither locked nor available shows the ad
    // objects, while a locked one hides them whether it is available or not.
    Show(_watchAdLayoutObjects, !skin.isLocked() && !skin.isAvailable());
    Show(_lockedLayoutObjects, skin.isLocked());
    Show(_selectedLayoutObjects, skin.isSelected());
  }

  void Select() {
    Entity& skin = *_linkedEntity;
    // A click on a locked, unavailable or already selected skin does nothing. Otherwise only the
    // flag is set here, and the objects follow through OnSelected and UpdateView.
    if (!skin.isLocked() && skin.isAvailable() && !skin.isSelected()) skin.isSelect(true);
  }

  Handle<HostButton> _selectButton;
  Objects _watchAdLayoutObjects;
  Objects _lockedLayoutObjects;
  Objects _selectedLayoutObjects;
};
REGISTER_SCRIPT(CardSkinView);

// The name as it is configured, in any language.
class SkinNameSelfView final : public HostView {
  void Fields(FieldList& field) override { field("Lable", _lable); }

  void Set() override {
    // Written once, when the entity is linked. A skin without a name leaves the text as it was.
    if (_lable && _linkedEntity->hasSkinName()) _lable->text(_linkedEntity->skinName().Value);
  }

  Handle<Text> _lable;
};
REGISTER_SCRIPT(SkinNameSelfView);

class CardSkinBacksideSelfView final : public HostView {
  void Fields(FieldList& field) override { field("BacksideImage", _backsideImage); }

  void Set() override {
    const Asset<Sprite> back = FindCardBack(*_context, *_linkedEntity);
    // When no back is found, the image keeps the sprite it has.
    if (back && _backsideImage) _backsideImage->sprite(back);
  }

  Handle<Image> _backsideImage;
};
REGISTER_SCRIPT(CardSkinBacksideSelfView);

}  // namespace
}  // namespace tessera
