/*
 * Checks how a language is chosen, how string tables are merged and looked up, and how
 * placeholders and UTF-8 text are handled. Small tables put in through resources.Override pin down
 * the fallback rules, while the last test walks the real UI table in each available language and
 * looks for gaps, changed placeholders and characters the font lacks.
 */
#include "engine/text/localization.h"

#include <regex>
#include <set>

#include <gmock/gmock.h>

#include "engine/io/preference_store.h"
#include "engine/text/font.h"
#include "engine/text/utf8.h"
#include "support/engine/folders.h"

namespace engine {
namespace {

using testing::HasSubstr;
using testing::ThrowsMessage;
using Strings = std::vector<std::string>;

class LocalizationTest : public testing::Test {
 protected:
  Resources resources{AssetsFolder()};
  PreferenceStore preferences;
};

TEST_F(LocalizationTest, StartsInTheSystemLanguageUntilThePlayerChooses) {
  EXPECT_EQ(Localization("ja").selectedLocale().code, "en");
  EXPECT_EQ(Localization("ru").selectedLocale().code, "ru");

  Localization localization("de");
  Strings changes;
  localization.selectedLocaleChanged.Add({}, [&](const Locale& to) { changes.push_back(to.code); });
  localization.selectedLocale({"es"});
  // Choosing the current language again raises no second event, and the rejected "ja" raises none
  // either.
  localization.selectedLocale({"es"});
  EXPECT_THROW(localization.selectedLocale({"ja"}), std::invalid_argument);

  EXPECT_EQ(changes, Strings{"es"});
  // The choice outlives the object that made it: a new Localization for a German system starts in
  // Spanish.
  EXPECT_EQ(Localization("de").selectedLocale().displayName, "Español");
}

TEST_F(LocalizationTest, MergesFilesAndFallsBackToEnglishAndThenToTheKey) {
  resources.Override("strings/Test/a.json", R"({"Yes": {"en": "Yes!", "de": "Ja!"}})");
  // An empty translation counts as a missing one, so "No" falls back to English. "Blank" has no
  // English either and yields its key.
  resources.Override("strings/Test/b.json", R"({"No": {"en": "No!", "de": ""}, "Blank": {}})");
  const Localization localization("de");

  EXPECT_EQ(localization.Localize("Test", "Yes"), "Ja!");
  EXPECT_EQ(localization.Localize("Test", "No"), "No!");
  EXPECT_EQ(localization.Localize("Test", "Blank"), "Blank");
  EXPECT_EQ(localization.Localize("Test", "Unknown"), "Unknown");
  EXPECT_THROW(localization.Table("Missing"), std::runtime_error);
}

TEST_F(LocalizationTest, AKeyInTwoFilesIsAnError) {
  resources.Override("strings/Test/a.json", R"({"Yes": {}})");
  resources.Override("strings/Test/b.json", R"({"Yes": {}})");
  EXPECT_THAT([] { Localization().Table("Test"); },
              ThrowsMessage<std::runtime_error>(AllOf(HasSubstr("b.json"), HasSubstr("\"Yes\""))));
}

TEST(Placeholders, AreFilledOnceAndSlipsAreKept) {
  // The first argument is itself "{1}" and must come out as it is, not be filled again. Doubled
  // braces give single ones, while {2}, which has no argument, {x} and the open brace stay.
  EXPECT_EQ(FillPlaceholders("{1}, {0} {{0}} {2} {x} {", Strings{"{1}", "b"}),
            "b, {1} {0} {2} {x} {");
}

TEST(Utf8, UpperCasesBeyondAsciiAndSurvivesBadBytes) {
  EXPECT_EQ(Utf8::ToUpper("größe, añadir, ещё"), "GRÖSSE, AÑADIR, ЕЩЁ");
  // FF can never occur in UTF-8 and D0 lacks its second byte; each becomes one replacement
  // character.
  EXPECT_EQ(Utf8::Decode("a\xFF\xD0"), U"a\uFFFD\uFFFD");
}

// A set, so a translation may reorder or repeat placeholders but not drop or add one.
std::set<std::string> Placeholders(const std::string& text) {
  static const std::regex kPlaceholder(R"(\{\d+\})");
  return {std::sregex_token_iterator(text.begin(), text.end(), kPlaceholder), {}};
}

TEST_F(LocalizationTest, EveryShippedTextIsTranslatedAndCanBeDrawn) {
  const Localization localization;
  const Asset<Font> font = Font::Default();
  // Returns the characters without a glyph, so a failure names them. The upper-cased text is
  // tested too, because labels can be shown in capitals.
  const auto undrawable = [&](const std::string& text) {
    std::u32string characters = Utf8::Decode(text + Utf8::ToUpper(text));
    std::erase_if(characters, [&](char32_t c) { return c == U'\n' || font->HasGlyph(c); });
    return Utf8::Encode(characters);
  };

  for (const Locale& locale : localization.availableLocales()) {
    EXPECT_EQ(undrawable(locale.displayName), "");
    for (auto [key, texts] : localization.Table("UI").entries) {
      SCOPED_TRACE(key + " in " + locale.code);
      EXPECT_NE(texts[locale.code], "");
      EXPECT_EQ(Placeholders(texts[locale.code]), Placeholders(texts["en"]));
      EXPECT_EQ(undrawable(texts[locale.code]), "");
    }
  }
}

}  // namespace
}  // namespace engine
