// The switches of the settings pop-up, and the choice of language.
#include "app/view/entity_extensions.h"
#include "app/view/host_button.h"
#include "app/view/host_view.h"
#include "engine/text/localization.h"
#include "engine/text/text.h"
#include "views/kit/ui_switcher_view.h"

namespace tessera {
namespace {

// Inverts one flag of the context, and shows it. Saving it is up to the settings logics.
class SettingView : public HostView {
 protected:
  // A subclass supplies the reading, the writing and the change events of one flag, and Set joins
  // them: a click writes the flag, the change event comes back, and only then does the switch
  // move.
  virtual bool isOn() const = 0;
  virtual void isOn(bool value) = 0;
  // The handler must be hooked to both the setting and the removal of the flag. With one of them
  // missing, the switch would follow the flag in one direction only.
  virtual void OnChange(const Handler<>& handler) = 0;

  // Bound by each subclass under its own field names. Set uses both without a check, so a new
  // subclass must bind them too.
  Handle<HostButton> _button;
  Handle<UiSwitcherView> _switcher;

 private:
  void Set() final {
    // The switch is not touched here. It follows the flag, so it also shows changes that were made
    // elsewhere.
    _button->OnClick(_subs, {*this, [this] { isOn(!isOn()); }});
    OnChange({*this, [this] { _switcher->Toggle(isOn(), true); }});
    // Set does not draw the switch, so each opening brings it in line with the flag.
    _linkedEntity->OnOpen({*this, [this] { _switcher->Toggle(isOn(), false); }});
  }
};

class HapticSettingsView final : public SettingView {
  void Fields(FieldList& field) override {
    field("hapticButton", _button);
    field("hapticSwitcher", _switcher);
  }

  bool isOn() const override { return _context->isHapticEnabled(); }
  void isOn(bool value) override { _context->isHapticEnabled(value); }
  void OnChange(const Handler<>& handler) override {
    _linkedEntity->OnAnyHapticEnabled(handler);
    _linkedEntity->OnAnyHapticEnabledRemoved(handler);
  }
};
REGISTER_SCRIPT(HapticSettingsView);

class MusicSettingsView final : public SettingView {
  void Fields(FieldList& field) override {
    field("musicButton", _button);
    field("musicSwitcher", _switcher);
  }

  bool isOn() const override { return _context->isMusicEnabled(); }
  void isOn(bool value) override { _context->isMusicEnabled(value); }
  void OnChange(const Handler<>& handler) override {
    _linkedEntity->OnAnyMusicEnabled(handler);
    _linkedEntity->OnAnyMusicEnabledRemoved(handler);
  }
};
REGISTER_SCRIPT(MusicSettingsView);

class SoundSettingsView final : public SettingView {
  void Fields(FieldList& field) override {
    field("soundsButton", _button);
    field("soundsSwitcher", _switcher);
  }

  bool isOn() const override { return _context->isSoundsEnabled(); }
  void isOn(bool value) override { _context->isSoundsEnabled(value); }
  void OnChange(const Handler<>& handler) override {
    _linkedEntity->OnAnySoundsEnabled(handler);
    _linkedEntity->OnAnySoundsEnabledRemoved(handler);
  }
};
REGISTER_SCRIPT(SoundSettingsView);

class LanguageButton final : public Script {
 public:
  // Keeps the locale, because UpdateView compares it again after each change of language.
  void Set(const Locale& locale) {
    _locale = locale;
    _text->text(locale.displayName);
    UpdateView();
  }

  void UpdateView() {
    // Asks for the current selection instead of storing one, so refreshing all rows takes the mark
    // off the old language and puts it on the new.
    _selectedIndicator->SetActive(_locale == Localization::Current().selectedLocale());
  }

  // Lets the popup subscribe to the click; the row itself does not know what a choice leads to.
  InvisibleButton& button() const { return *_button; }

  void Fields(FieldList& field) override {
    field("Text", _text);
    field("Button", _button);
    field("SelectedIndicator", _selectedIndicator);
  }

 private:
  Handle<Text> _text;
  Handle<InvisibleButton> _button;
  Handle<SceneObject> _selectedIndicator;
  Locale _locale;
};
REGISTER_SCRIPT(LanguageButton);

class LanguageSelectorPopup final : public HostView {
  void Fields(FieldList& field) override {
    field("buttonsList", _buttonsList);
    field("languageButtonPrefab", _languageButtonPrefab);
  }

  void Set() override {
    // Needs no first call to UpdateView, since each row marks itself when it is set.
    _linkedEntity->OnAnyLocale({*this, &LanguageSelectorPopup::UpdateView});
    for (const Locale& locale : Localization::Current().availableLocales()) AddButton(locale);
  }

  void AddButton(const Locale& locale) {
    const Handle<SceneObject> row =
        UiEntityExtensions::InstantiatePrefab(_languageButtonPrefab, *_buttonsList);
    row->name(locale.code);
    auto& entry = row->Require<LanguageButton>();
    entry.Set(locale);
    // The locale is captured by value, because the click comes long after the reference passed to
    // AddButton has gone out of use.
    entry.button().OnClick(_subs, {*this, [this, locale] { Select(locale); }});
  }

  void Select(const Locale& locale) {
    Localization& localization = Localization::Current();
    // Choosing the language already in use changes nothing and tells no one.
    if (locale == localization.selectedLocale()) return;
    // Switched before the context is told, because the listeners to the locale read the current
    // selection, as UpdateView does. In the other order they could still find the old language.
    localization.selectedLocale(locale);
    _context->SetLocale(std::make_shared<Locale>(locale));
  }

  void UpdateView() {
    for (const auto& entry : _buttonsList->GetAllInChildren<LanguageButton>()) entry->UpdateView();
  }

  Handle<SceneObject> _buttonsList;
  std::string _languageButtonPrefab;
};
REGISTER_SCRIPT(LanguageSelectorPopup);

}  // namespace
}  // namespace tessera
