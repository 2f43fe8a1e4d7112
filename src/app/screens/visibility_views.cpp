// Views that show and hide their own object at once, following one flag.
#include "app/view/host_view.h"

namespace tessera {
namespace {

class VisibilityView : public HostView {
 protected:
  void Show() { object().SetActive(true); }
  void Hide() { object().SetActive(false); }
};

class HiddenSelfView final : public VisibilityView {
  void Set() override {
    _linkedEntity->OnHidden({*this, &HiddenSelfView::Hide});
    _linkedEntity->OnHiddenRemoved({*this, &HiddenSelfView::Show});
    object().SetActive(!_linkedEntity->isHidden());
  }
};
REGISTER_SCRIPT(HiddenSelfView);

class InvisibleBlockScreenView final : public VisibilityView {
  void Set() override {
    Hide();
    _linkedEntity->OnOpen({*this, &InvisibleBlockScreenView::Cover});
    _linkedEntity->OnOpenRemoved({*this, &InvisibleBlockScreenView::Hide});
  }

  // Screens made since it was last shown lie in front of it, and would take touches.
  void Cover() {
    object().SetAsLastSibling();
    Show();
  }
};
REGISTER_SCRIPT(InvisibleBlockScreenView);

// Keeps the template's state until `CleanScreen` first changes.
class HideOnAnyPopupOpenView final : public VisibilityView {
  void Set() override {
    _linkedEntity->OnAnyCleanScreen({*this, &HideOnAnyPopupOpenView::Show});
    _linkedEntity->OnAnyCleanScreenRemoved({*this, &HideOnAnyPopupOpenView::Hide});
  }
};
REGISTER_SCRIPT(HideOnAnyPopupOpenView);

}  // namespace
}  // namespace tessera
