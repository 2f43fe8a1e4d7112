// A booster's button, with what a tap will cost: one of those owned, coins, or watching an ad.
#include "app/economy/item_types.h"
#include "app/util/debug.h"
#include "app/view/host_button.h"
#include "app/view/host_view.h"
#include "meta/boosters/booster_extensions.h"
#include "views/hud/price_views.h"
#include "views/kit/amount_owned_view.h"
#include "views/kit/ui_desaturator.h"

namespace tessera {
namespace {

// Turns the booster entity's state into badges and greying, and a tap into a request on that
// entity. Nothing is spent or bought here: the tap only raises isTryUse.
class BoosterButtonView final : public HostView {
  void Fields(FieldList& field) override {
    field("boosterType", _boosterType);
    field("button", _button);
    field("amountOwnedView", _amountOwnedView);
    field("amountBadge", _amountBadge);
    field("alternativeBadge", _alternativeBadge);
    field("priceHolder", _priceHolder);
    field("uiDesaturator", _uiDesaturator);
    field("priceView", _priceView);
  }

  void Set() override {
    _boosterEntity = BoosterExtensions::GetBoosterEntityByBoosterType(*_context, _boosterType);
    // Without the entity the view stops before it subscribes, so neither UpdateView nor the click
    // handler can run with an empty _boosterEntity.
    if (!_boosterEntity) {
      return Logger::Error("_boosterEntity should not be null! Booster type: {}",
                           EnumName(_boosterType));
    }
    Entity& booster = *_boosterEntity;
    // The price view is handed the booster, because that is not the entity this template is linked
    // to.
    _priceView->Set(*_context, booster);
    UpdateView();

    // One handler serves all five events. UpdateView works everything out again from the entity,
    // so the order in which they arrive does not matter.
    const Handler<> update{*this, &BoosterButtonView::UpdateView};
    _subs.Add(booster.OnInteractable(update));
    _subs.Add(booster.OnInteractableRemoved(update));
    _subs.Add(booster.OnAmountOwned(update));
    _subs.Add(booster.OnAffordable(update));
    _subs.Add(booster.OnAffordableRemoved(update));
    _amountOwnedView->Initialize(_subs, booster);
    // Also while it is grey: the booster's rules then explain why nothing happens.
    _button->OnClick(_subs, {*this, [this] { _boosterEntity->isTryUse(true); }});
  }

  void UpdateView() {
    const Entity& booster = *_boosterEntity;
    // An entity with no amount component does not count as owning none, so neither the price nor
    // the alternative badge is shown for it.
    const bool ownsNone = booster.hasAmountOwned() && booster.amountOwned().Value <= 0;
    const bool isSold = _boosterType != BoosterType::Joker;
    // With no Undo left and enough coins, the price shows and the other two badges are off. If it
    // is not affordable, the alternative badge shows instead. A joker is not sold, so at none it
    // gets the alternative badge even when isAffordable is set.
    const bool showsPrice = ownsNone && isSold && booster.isAffordable();

    _uiDesaturator->SetDesaturated(!booster.isInteractable());
    _alternativeBadge->SetActive(ownsNone && !showsPrice);
    if (_priceHolder) _priceHolder->SetActive(showsPrice);
    // A joker's amount badge is left alone here, since no price ever takes its place.
    if (_amountBadge && isSold) _amountBadge->SetActive(!showsPrice);
  }

  BoosterType _boosterType = BoosterType::Undo;
  Handle<HostButton> _button;
  Handle<AmountOwnedView> _amountOwnedView;
  Handle<SceneObject> _amountBadge;
  Handle<SceneObject> _alternativeBadge;
  Handle<SceneObject> _priceHolder;
  Handle<UiDesaturator> _uiDesaturator;
  Handle<PriceView> _priceView;
  Handle<Entity> _boosterEntity;
};
REGISTER_SCRIPT(BoosterButtonView);

}  // namespace
}  // namespace tessera
