/*
 * Keeps a badge in step with the amount that an entity owns, drawing once on Initialize and again
 * on each change.
 */
#include "views/kit/amount_owned_view.h"

#include "app/text/number_extensions.h"

namespace tessera {

REGISTER_SCRIPT(AmountOwnedView);

void AmountOwnedView::Initialize(Subscriptions& subscriptions, Entity& entity) {
  _entity = &entity;
  UpdateView();
  // Kept in the caller's list, so the caller decides when it ends.
  subscriptions.Add(entity.OnAmountOwned({*this, &AmountOwnedView::UpdateView}));
}

void AmountOwnedView::UpdateView() {
  if (!_entity->hasAmountOwned()) return;
  const double amount = _entity->amountOwned().Value;
  object().SetActive(amount > 0);
  if (_lable) _lable->text(NumberExtensions::ToGameString(amount));
}

}  // namespace tessera
