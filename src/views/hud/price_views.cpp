// What an item costs, how much it gives, and the button that buys it.
#include "views/hud/price_views.h"

#include "app/economy/currency_extensions.h"
#include "app/screens/context_extensions.h"
#include "app/text/number_extensions.h"
#include "app/view/host_button.h"
#include "app/view/host_view.h"

namespace tessera {
namespace {

// Shows the price now and whenever it changes.
Subscription FollowPrice(Lifetime owner, Entity& entity, Handle<Text> label) {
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

class RewardAmountSelfView : public HostView {
 public:
  explicit RewardAmountSelfView(std::string prefix = "") : _prefix(std::move(prefix)) {}

 protected:
  void Fields(FieldList& field) override { field("Text", _text); }

  std::string _prefix;

 private:
  void Set() override {
    _subs.Add(_linkedEntity->OnRewardAmount({*this, &RewardAmountSelfView::UpdateView}));
    UpdateView();
  }

  void UpdateView() {
    if (!_text) return;
    if (!_linkedEntity->hasRewardAmount()) return _text->text(_prefix);
    _text->text(_prefix + NumberExtensions::ToGameString(_linkedEntity->rewardAmount().Value));
  }

  Handle<Text> _text;
};
REGISTER_SCRIPT(RewardAmountSelfView);

class PrefixRewardAmountSelfView final : public RewardAmountSelfView {
  void Fields(FieldList& field) override {
    RewardAmountSelfView::Fields(field);
    field("Prefix", _prefix);
  }
};
REGISTER_SCRIPT(PrefixRewardAmountSelfView);

class BoosterRewardAmountSelfView final : public RewardAmountSelfView {
 public:
  BoosterRewardAmountSelfView() : RewardAmountSelfView("x") {}
};
REGISTER_SCRIPT(BoosterRewardAmountSelfView);

class BuyButtonSelfView final : public HostView {
  void Fields(FieldList& field) override {
    field("Button", _button);
    field("OpenStoreIfNotAffordable", _openStoreIfNotAffordable);
  }

  void Set() override {
    if (!_button) return;
    _subs.Add(_linkedEntity->OnAffordable({*this, &BuyButtonSelfView::UpdateView}));
    _subs.Add(_linkedEntity->OnAffordableRemoved({*this, &BuyButtonSelfView::UpdateView}));
    _button->OnClick(_subs, {*this, &BuyButtonSelfView::Buy});
    UpdateView();
  }

  void UpdateView() {
    _button->interactable(_openStoreIfNotAffordable || _linkedEntity->isAffordable());
  }

  void Buy() {
    if (_linkedEntity->isAffordable()) {
      _linkedEntity->isTryBuy(true);
    } else if (_openStoreIfNotAffordable) {
      ContextExtensions::OpenShop(*_context);
    }
  }

  Handle<HostButton> _button;
  bool _openStoreIfNotAffordable = false;
};
REGISTER_SCRIPT(BuyButtonSelfView);

}  // namespace

REGISTER_SCRIPT(PriceView);

void PriceView::Set(Context&, Entity& entity) {
  _subscriptions.CancelAll();
  _subscriptions.Add(FollowPrice(*this, entity, _text));
}

}  // namespace tessera
