/*
 * Chooses a theme from the configuration once, at start-up, and places it in the context.
 */
#include "meta/skins/theme.h"

#include "app/config/skins_config.h"
#include "app/util/debug.h"

namespace tessera {
namespace {

class ThemeFeatureInitializeLogic final : public InitializeLogic {
 public:
  using InitializeLogic::InitializeLogic;

  void Initialize() override {
    const auto& themes = OrEmpty(_context.themeListConfig().Value).Themes;
    Debug::Log("ThemeFeatureInitializeLogic: {}", themes.size());
    // With an empty list no theme is set, so code that reads it has to allow for its absence.
    if (!themes.empty()) _context.SetTheme(themes.front());
  }
};

}  // namespace

ThemeFeature::ThemeFeature(Context& context) { Add<ThemeFeatureInitializeLogic>(context); }

}  // namespace tessera
