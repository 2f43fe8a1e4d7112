// The player's language and the texts in it. The host owns the service.
//
// "strings/locales.json" lists the languages. A table is the folder "strings/<name>", whose files
// each hold {"key": {"en": "...", "de": "..."}} and are merged.
#pragma once

#include <map>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/event.h"
#include "engine/core/service.h"
#include "engine/io/resources.h"

namespace engine {

struct Locale {
  void Fields(FieldList& field) {
    field("code", code);
    field("displayName", displayName);
  }
  friend bool operator==(const Locale&, const Locale&) = default;

  std::string code;
  std::string displayName;  // in the language itself
};

struct StringTable {
  using TextByLanguage = std::map<std::string, std::string, std::less<>>;

  static constexpr std::string_view kFallbackLanguage = "en";

  // Throws for a key that two files define.
  static Asset<StringTable> Load(Resources& resources, std::string_view name);

  // An empty text counts as missing, and a missing one is taken from the fallback language.
  std::optional<std::string> Find(std::string_view key, std::string_view language) const;

  std::map<std::string, TextByLanguage, std::less<>> entries;
};

// Puts the arguments where `format` has {0}, {1} and so on; "{{" and "}}" are single braces.
// Whatever else stands in braces is kept, so a slip in a translation cannot break a screen.
std::string FillPlaceholders(std::string_view format, std::span<const std::string> arguments);

class Localization : public Service<Localization> {
 public:
  // Selects the language that the player chose earlier, else the system's (such as "de") if it is
  // available, else English. Needs `Resources` and `PreferenceStore`.
  explicit Localization(std::string_view systemLanguage = {});

  const std::vector<Locale>& availableLocales() const { return _locales; }

  const Locale& selectedLocale() const { return _selected; }
  // Remembers the choice. Throws for a locale that is not available.
  void selectedLocale(const Locale& locale);

  // Loads the table on first use; throws if there is none.
  const StringTable& Table(std::string_view name) const;

  // The text in the selected language, or the key itself when the table has none.
  std::string Localize(std::string_view table, std::string_view key) const;

  Event<const Locale&> selectedLocaleChanged;

 private:
  const Locale* FindLocale(std::string_view code) const;

  std::vector<Locale> _locales;
  Locale _selected;
};

}  // namespace engine
