/*
 * Chooses a language and looks up texts in it. The constructor reads the list of locales and
 * settles on one, which `Localize` then passes to `StringTable::Find` for each text. Tables come
 * through `Resources` by name and are merged from all files in their folder. Changing the locale
 * stores its code for the next start and then tells the listeners.
 */
#include "engine/text/localization.h"

#include <algorithm>
#include <charconv>
#include <stdexcept>

#include <fmt/format.h>

#include "engine/io/preference_store.h"

namespace engine {
namespace {

constexpr std::string_view kLocalesFile = "strings/locales.json";
constexpr std::string_view kChoiceKey = "selected-locale";

std::vector<Locale> ReadLocales() {
  auto locales = Resources::Current().ReadRecord<std::vector<Locale>>(kLocalesFile);
  if (!locales) throw std::runtime_error(fmt::format("{} is missing", kLocalesFile));
  return std::move(*locales);
}

}  // namespace

Asset<StringTable> StringTable::Load(Resources& resources, std::string_view name) {
  const std::vector<std::string> files = resources.ListFiles(fmt::format("strings/{}", name));
  if (files.empty()) return nullptr;
  auto table = std::make_shared<StringTable>();
  for (const std::string& file : files) {
    auto topic = resources.ReadRecord<decltype(entries)>(file).value();
    // `merge` moves over only the keys that the table lacks. Whatever stays behind in `topic` is a
    // duplicate, and the first one is named in the error.
    table->entries.merge(topic);
    if (!topic.empty()) {
      throw std::runtime_error(
          fmt::format("{}: another file has the key \"{}\" too", file, topic.begin()->first));
    }
  }
  return table;
}

std::optional<std::string> StringTable::Find(std::string_view key,
                                             std::string_view language) const {
  const auto entry = entries.find(key);
  if (entry == entries.end()) return std::nullopt;
  // With "de" selected, an entry whose "de" text is empty yields its "en" text. If that is empty
  // or absent too, the caller gets nothing.
  for (const std::string_view candidate : {language, kFallbackLanguage}) {
    const auto text = entry->second.find(candidate);
    if (text != entry->second.end() && !text->second.empty()) return text->second;
  }
  return std::nullopt;
}

std::string FillPlaceholders(std::string_view format, std::span<const std::string> arguments) {
  std::string text;
  while (!format.empty()) {
    // `from_chars` leaves `index` alone when it finds no number or one too large, so this start
    // value makes the range check below fail and the brace is kept as text.
    std::size_t index = arguments.size();
    const char* end = format.data() + format.size();
    const std::string_view afterIndex(std::from_chars(format.data() + 1, end, index).ptr, end);
    if (format.starts_with('{') && afterIndex.starts_with('}') && index < arguments.size()) {
      text += arguments[index];
      format = afterIndex.substr(1);
    } else {
      text += format.front();
      // A doubled brace loses both characters but adds one. In "{{0}}" no number follows the first
      // brace, so the result is "{0}" and no argument is used.
      format.remove_prefix(format.starts_with("{{") || format.starts_with("}}") ? 2 : 1);
    }
  }
  return text;
}

Localization::Localization(std::string_view systemLanguage) : _locales(ReadLocales()) {
  const std::string choice = PreferenceStore::Current().GetString(kChoiceKey);
  for (const std::string_view code :
       {std::string_view(choice), systemLanguage, StringTable::kFallbackLanguage}) {
    // Codes must match exactly. A stored choice that is no longer listed finds nothing, and the
    // next candidate is tried.
    if (const Locale* locale = FindLocale(code)) {
      _selected = *locale;
      return;
    }
  }
  throw std::runtime_error(fmt::format("{} lacks the fallback language", kLocalesFile));
}

void Localization::selectedLocale(const Locale& locale) {
  const Locale* available = FindLocale(locale.code);
  if (!available) throw std::invalid_argument("There is no locale \"" + locale.code + "\"");
  if (*available == _selected) return;
  // Takes the listed locale rather than the argument, of which only the code was checked.
  _selected = *available;
  PreferenceStore::Current().SetString(kChoiceKey, _selected.code);
  PreferenceStore::Current().Save();
  // Raised last, so that listeners who call `Localize` already get the new language.
  selectedLocaleChanged.Raise(_selected);
}

const StringTable& Localization::Table(std::string_view name) const {
  const Asset<StringTable> table = Resources::Current().Load<StringTable>(name);
  if (!table) throw std::runtime_error(fmt::format("There is no string table \"{}\"", name));
  return *table;
}

std::string Localization::Localize(std::string_view table, std::string_view key) const {
  // A missing key shows itself on the screen, but a missing table throws.
  return Table(table).Find(key, _selected.code).value_or(std::string(key));
}

// The pointer leads into `_locales`, which does not change after construction.
const Locale* Localization::FindLocale(std::string_view code) const {
  const auto found = std::ranges::find(_locales, code, &Locale::code);
  return found == _locales.end() ? nullptr : &*found;
}

}  // namespace engine
