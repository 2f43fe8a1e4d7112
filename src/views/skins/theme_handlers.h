// The bases of scripts that dress their object in the current theme, at once and at every change.
#pragma once

#include "app/config/skins_config.h"
#include "app/view/host_view.h"

namespace tessera {

class ThemeHandlerBase : public HostView {
 protected:
  virtual void OnTheme(const IThemeConfig& theme) = 0;

 private:
  void Set() final;
};

// For an object that is linked to no entity. It follows a theme that exists when it is created.
class ThemeHandlerBase0 : public Script {
 protected:
  virtual void OnTheme(const IThemeConfig& theme) = 0;

 private:
  void OnCreate() final;
  void OnDestroy() final { _subscriptions.CancelAll(); }

  Subscriptions _subscriptions;
};

}  // namespace tessera
