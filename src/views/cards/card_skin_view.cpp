// Puts the chosen skin on the back of a card.
#include "app/config/skins_config.h"
#include "app/view/host_view.h"
#include "engine/render/sprite_renderer.h"

namespace tessera {
namespace {

class CardSkinBacksideView final : public HostView {
  void Fields(FieldList& field) override { field("spriteRenderer", _spriteRenderer); }

  // Shows the present skin first, then follows later changes.
  void Set() override {
    UpdateView();
    _linkedEntity->OnAnyCardSkin({*this, &CardSkinBacksideView::UpdateView});
  }

  // With no skin chosen, or a skin without a back side, the sprite stays as it was, so the
  // renderer needs a usable default.
  void UpdateView() {
    if (!_spriteRenderer || !_context->hasCardSkin()) return;
    const Shared<const CardSkinData>& skin = _context->cardSkin().Value;
    if (skin && skin->BackSide) _spriteRenderer->sprite(skin->BackSide);
  }

  Handle<SpriteRenderer> _spriteRenderer;
};
REGISTER_SCRIPT(CardSkinBacksideView);

}  // namespace
}  // namespace tessera
