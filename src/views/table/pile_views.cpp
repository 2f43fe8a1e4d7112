// The cloth of the table, and the marked places of the stock, the columns and the foundations.
#include <optional>

#include "app/view/host_view.h"
#include "engine/core/frame_clock.h"
#include "engine/render/texture.h"
#include "play/cards/card_queries.h"
#include "views/cards/card_effects.h"

namespace tessera {
namespace {

class FieldView final : public HostView {
  // The field is made after its level's cards, so what nobody holds now was an earlier level's.
  void Set() override {
    Resources::Current().ReleaseUnused<Sprite>();
    Resources::Current().ReleaseUnused<Texture>();
  }
};
REGISTER_SCRIPT(FieldView);

class PileView : public HostView {
 protected:
  void Set() override {
    _linkedEntity->OnViewPosition({*this, [this](const ViewPositionComponent& place) {
                                     object().position({place.Value, object().position().z});
                                   }});
  }
};

class StockView final : public PileView {};
REGISTER_SCRIPT(StockView);

class TableauView final : public PileView {};
REGISTER_SCRIPT(TableauView);

class FoundationView final : public PileView {
  void Fields(FieldList& field) override {
    field("CardArrivedEffect", _cardArrivedEffect);
    field("CategoryCompleteEffect", _categoryCompleteEffect);
  }

  void Set() override {
    PileView::Set();
    OnAnyCardArrived(*_linkedEntity, {*this, &FoundationView::OnArrived});
  }

  void OnArrived(Entity& card) {
    const bool isHere =
        card.hasFoundationIndex() && card.foundationIndex().Value == _linkedEntity->index().Value;
    if (!isHere || _context->hasEnterLevel() || _context->isStartPopulate()) return;
    // The cards of a run land together, and share one effect.
    const std::uint64_t frame = FrameClock::Current().frame();
    if (std::exchange(_effectFrame, frame) == frame) return;

    const bool isComplete =
        CardExtensions::IsCategoryCollected(*_context, CardExtensions::CategoryOf(card));
    const SceneObject& effect = isComplete ? *_categoryCompleteEffect : *_cardArrivedEffect;
    PlayEffect(effect, effect.parent());
  }

  Handle<SceneObject> _cardArrivedEffect;
  Handle<SceneObject> _categoryCompleteEffect;
  std::optional<std::uint64_t> _effectFrame;
};
REGISTER_SCRIPT(FoundationView);

}  // namespace
}  // namespace tessera
