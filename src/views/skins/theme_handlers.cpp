/*
 * Dresses objects in the sprites and colours of the current theme. Both bases apply the theme that
 * is there, then subscribe to its changes, and pass on a theme only if its pointer is not null.
 * The two templates take a member of CardsThemeData as an argument, so a handler is just an alias
 * that copies one value to a component of its own object.
 */
#include "views/skins/theme_handlers.h"

#include "engine/render/sprite_renderer.h"
#include "engine/text/text.h"

namespace tessera {

void ThemeHandlerBase::Set() {
  // Reads the theme from the context at every call, so nothing of an older theme is kept. With no
  // theme, or a null one, the object stays as it is.
  const auto apply = [this] {
    if (_context->hasTheme() && _context->theme().Value) OnTheme(*_context->theme().Value);
  };
  apply();
  _subs.Add(_linkedEntity->OnAnyTheme({*this, apply}));
}

void ThemeHandlerBase0::OnCreate() {
  // Context::Main() is asked only after Context::Exists() has said yes.
  Entity* holder = Context::Exists() ? Context::Main().themeEntity() : nullptr;
  if (!holder) return;
  const auto apply = [this](const ThemeComponent& theme) {
    if (theme.Value) OnTheme(*theme.Value);
  };
  apply(holder->theme());
  // The handler captures this object, so the subscription goes into the list that OnDestroy
  // cancels.
  _subscriptions.Add(holder->OnTheme({*this, apply}));
}

namespace {

template <Asset<Sprite> CardsThemeData::*kPicture>
class ThemeSpriteHandler final : public ThemeHandlerBase {
  void OnTheme(const IThemeConfig& theme) override {
    object().template Require<SpriteRenderer>().sprite(theme.Cards.*kPicture);
  }
};

// Target is the component that takes the colour: SpriteRenderer for FieldColor, Text for
// TextColor.
template <class Target, Color CardsThemeData::*kColor>
class ThemeColorHandler final : public ThemeHandlerBase {
  void OnTheme(const IThemeConfig& theme) override {
    object().template Require<Target>().color(theme.Cards.*kColor);
  }
};

using ThemeBackSideBackgroundHandler = ThemeSpriteHandler<&CardsThemeData::BackSideBackground>;
using ThemeRegularBackgroundHandler = ThemeSpriteHandler<&CardsThemeData::RegularBackground>;
using ThemeCategoryBackgroundHandler = ThemeSpriteHandler<&CardsThemeData::CategoryBackground>;
using ThemeCategoryCornerIconHandler = ThemeSpriteHandler<&CardsThemeData::CategoryCornerIcon>;
using ThemeJokerBackgroundHandler = ThemeSpriteHandler<&CardsThemeData::JokerBackground>;
using ThemeFieldColorHandler = ThemeColorHandler<SpriteRenderer, &CardsThemeData::FieldColor>;
using ThemeTextColorHandler = ThemeColorHandler<Text, &CardsThemeData::TextColor>;

REGISTER_SCRIPT(ThemeBackSideBackgroundHandler);
REGISTER_SCRIPT(ThemeRegularBackgroundHandler);
REGISTER_SCRIPT(ThemeCategoryBackgroundHandler);
REGISTER_SCRIPT(ThemeCategoryCornerIconHandler);
REGISTER_SCRIPT(ThemeJokerBackgroundHandler);
REGISTER_SCRIPT(ThemeFieldColorHandler);
REGISTER_SCRIPT(ThemeTextColorHandler);

}  // namespace
}  // namespace tessera
