// The buttons that lead somewhere: into or out of a level, or to another screen.
#include "app/screens/context_extensions.h"
#include "app/view/host_button.h"
#include "app/view/host_view.h"

namespace tessera {
namespace {

// Runs an action for each click of the button in the field of that name.
class NavigationView : public HostView {
 protected:
  using Action = void (*)(Context&);

  // The field's name is kept as a view, not copied, so it must outlive the object. The subclasses
  // pass string literals, which last as long as the program.
  NavigationView(std::string_view buttonField, Action action)
      : _buttonField(buttonField), _action(action) {}

 private:
  void Fields(FieldList& field) override { field(_buttonField, _button); }

  void Set() override {
    // The button is optional; without one the view does nothing. The context is read at the click,
    // not when the handler is made.
    if (_button) _button->OnClick(_subs, {*this, [this] { _action(*_context); }});
  }

  std::string_view _buttonField;
  Action _action;
  Handle<HostButton> _button;
};

void Continue(Context& context) { context.isContinue(true); }
void Restart(Context& context) { context.isRestart(true); }
// Leaving the level and entering the menu are two separate flags, and one click has to raise both.
void LeaveForMainMenu(Context& context) {
  context.isExitLevel(true);
  context.isEnterMainMenu(true);
}

// Its button raises the continue flag and does not lead to the main menu; MainMenuButtonView does
// that.
struct MainMenuView final : NavigationView {
  MainMenuView() : NavigationView("ContinueButton", Continue) {}
};
REGISTER_SCRIPT(MainMenuView);

struct MainMenuButtonView final : NavigationView {
  MainMenuButtonView() : NavigationView("MainMenuButton", LeaveForMainMenu) {}
};
REGISTER_SCRIPT(MainMenuButtonView);

struct RestartButtonView final : NavigationView {
  RestartButtonView() : NavigationView("RestartButton", Restart) {}
};
REGISTER_SCRIPT(RestartButtonView);

// This view and the next three share the field name "open" and differ only in the function they
// pass, which must match Action's signature.
struct OpenShopView final : NavigationView {
  OpenShopView() : NavigationView("open", ContextExtensions::OpenShop) {}
};
REGISTER_SCRIPT(OpenShopView);

struct OpenSkinsView final : NavigationView {
  OpenSkinsView() : NavigationView("open", ContextExtensions::OpenSkinsView) {}
};
REGISTER_SCRIPT(OpenSkinsView);

struct OpenSettingsView final : NavigationView {
  OpenSettingsView() : NavigationView("open", ContextExtensions::OpenSettingsView) {}
};
REGISTER_SCRIPT(OpenSettingsView);

struct OpenCheatsView final : NavigationView {
  OpenCheatsView() : NavigationView("open", ContextExtensions::OpenCheatsView) {}
};
REGISTER_SCRIPT(OpenCheatsView);

struct OpenLanguageSelectorView final : NavigationView {
  OpenLanguageSelectorView()
      : NavigationView("languageButton", ContextExtensions::OpenLanguageSelectorPopup) {}
};
REGISTER_SCRIPT(OpenLanguageSelectorView);

}  // namespace
}  // namespace tessera
