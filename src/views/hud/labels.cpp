// The coin balance, and the labels that combine a localized text with a number.
#include "app/device/build_info.h"
#include "app/economy/currency_extensions.h"
#include "app/text/localizer.h"
#include "app/text/number_extensions.h"
#include "app/util/debug.h"
#include "app/view/host_view.h"
#include "engine/text/text.h"
#include "views/kit/currency_animation_view.h"

namespace tessera {
namespace {

class CurrencyView final : public HostView {
  void Fields(FieldList& field) override {
    field("currencyType", _currencyType);
    field("text", _text);
    field("CurrencyAnimation", _currencyAnimation);
  }

  void Set() override {
    Debug::BrightLog("currency view set");
    // This reports amounts on any entity, so OnAmount has to pick out the ones that carry this
    // view's currency.
    _linkedEntity->OnAnyAmount({*this, &CurrencyView::OnAmount});
    // The listener tells of later changes, so the present balance is read once here. With no
    // entity or amount yet, the text stays as the template has it.
    const Entity* currency = CurrencyExtensions::GetCurrencyEntity(*_context, _currencyType);
    if (currency && currency->hasAmount()) Show(currency->amount());
  }

  void OnAmount(const Entity& entity, const AmountComponent& amount) {
    if (entity.hasCurrency() && entity.currency().Value == _currencyType) Show(amount);
  }

  void Show(const AmountComponent& amount) {
    if (_text) _text->text(NumberExtensions::ToGameString(amount.Value));
  }

  CurrencyType _currencyType = CurrencyType::Coins;
  Handle<Text> _text;
  Handle<CurrencyAnimationView> _currencyAnimation;
};
REGISTER_SCRIPT(CurrencyView);

// The base of labels that must be redrawn when the language changes. A subclass writes its text in
// UpdateView. One that depends on more than the locale overrides Set, subscribes refresh() to its
// own events and then calls this Set, which adds the locale and draws for the first time.
class LocalizedView : public HostView {
 protected:
  virtual void UpdateView(Text& lable) = 0;

  void Fields(FieldList& field) override { field("Lable", _lable); }

  void Set() override {
    _linkedEntity->OnAnyLocale(refresh());
    Refresh();
  }

  // Leads to Refresh and not straight to UpdateView, so that a missing label is caught in one
  // place and subclasses can take theirs by reference.
  Handler<> refresh() { return {*this, &LocalizedView::Refresh}; }

  Handle<Text> _lable;

 private:
  void Refresh() {
    if (_lable) UpdateView(*_lable);
  }
};

class CurrentLevelLableView final : public LocalizedView {
  void Set() override {
    _linkedEntity->OnAnyCurrentLevelId(refresh());
    // Removal counts as well, since that is when the label has to hide.
    _linkedEntity->OnAnyCurrentLevelIdRemoved(refresh());
    LocalizedView::Set();
  }

  void UpdateView(Text& lable) override {
    const bool hasLevel = _context->hasCurrentLevelId();
    if (hasLevel) lable.text(Localizer::Ui.LevelId(_context->currentLevelId().Value));
    // Without a level the old text is left in place but hidden, and it is rewritten before the
    // label shows again.
    lable.object().SetActive(hasLevel);
  }
};
REGISTER_SCRIPT(CurrentLevelLableView);

class LevelToUnlockLableSelfView final : public LocalizedView {
  // Binds the inherited _lable under another field name. The base version is not called, so a
  // field named "Lable" is not asked for.
  void Fields(FieldList& field) override { field("LevelToUnlockLable", _lable); }

  void Set() override {
    _linkedEntity->OnUnlockedByLevel(refresh());
    _linkedEntity->OnUnlockedByLevelRemoved(refresh());
    LocalizedView::Set();
  }

  void UpdateView(Text& lable) override {
    // With no level to name, the label keeps the text it had.
    if (!_linkedEntity->hasLevelToUnlock()) return;
    lable.text(Localizer::Ui.UnlocksAtLevel(_linkedEntity->levelToUnlock().Value));
  }
};
REGISTER_SCRIPT(LevelToUnlockLableSelfView);

class AppVersionView final : public LocalizedView {
  void UpdateView(Text& lable) override {
    lable.text(BuildInfoExtensions::GetLocalizedAppInfoString());
  }
};
REGISTER_SCRIPT(AppVersionView);

}  // namespace
}  // namespace tessera
