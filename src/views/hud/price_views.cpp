/*
 * Writes a price with its currency's sprite into a label and keeps it current. FollowPrice draws
 * once and returns the subscription for later changes. One view applies it to its linked entity,
 * while PriceView is handed an entity by its caller.
 */
#include "views/hud/price_views.h"

#include "app/economy/currency_extensions.h"
#include "app/text/number_extensions.h"
#include "app/view/host_view.h"

namespace tessera {
namespace {

// Shows the price now and whenever it changes.
Subscription FollowPrice(Lifetime owner, Entity& entity, Handle<Text> label) {
  // The entity is captured by reference, so it has to outlive the subscription.
  const auto update = [&entity, label] {
    if (!label || !entity.hasPrice() || !entity.hasCurrencyType()) return;
    label->text(CurrencyExtensions::GetSpriteTextByCurrencyType(entity.currencyType().Value) +
                NumberExtensions::ToGameString(entity.price().Value));
  };
  update();
  return entity.OnPrice({owner, update});
}

class PriceSelfView final : public HostView {
  void Fields(FieldList& field) override { field("Text", _text); }
  void Set() override { _subs.Add(FollowPrice(*this, *_linkedEntity, _text)); }

  Handle<Text> _text;
};
REGISTER_SCRIPT(PriceSelfView);

}  // namespace

REGISTER_SCRIPT(PriceView);

void PriceView::Set(Context&, Entity& entity) {
  // Set may be called again with another entity, and the earlier one must then stop writing to the
  // label.
  _subscriptions.CancelAll();
  _subscriptions.Add(FollowPrice(*this, entity, _text));
}

}  // namespace tessera
