// The texts that code puts on screen, in the selected language: `Localizer::Ui.LevelId(3)`. A key
// that the table lacks shows as itself.
#pragma once

#include <array>
#include <string>
#include <string_view>

#include <fmt/format.h>

#include "engine/text/localization.h"

namespace tessera {

// Joins the table named by the derived class with whatever localization is current at the time of
// the call. It stores nothing, so a text already fetched does not change with the language and has
// to be asked for again.
class LocalizerBase {
 public:
  virtual std::string_view tableReference() const = 0;

  // Looked up on each call and not kept, because `Current` decides which table answers.
  const engine::StringTable& table() const {
    return engine::Localization::Current().Table(tableReference());
  }

  // For a key alone the compiler prefers this overload to the template below with no arguments.
  // The template relies on that: it fetches its pattern here and would otherwise call itself
  // without end.
  std::string Localize(std::string_view key) const {
    return engine::Localization::Current().Localize(tableReference(), key);
  }

  // The arguments fill {0}, {1} and so on.
  template <class... Args>
  std::string Localize(std::string_view key, const Args&... args) const {
    // The arguments become text first, so numbers and strings can be mixed: the pattern "Level
    // {0}" with 12 gives "Level 12". The array's type is deduced from its elements, so there must
    // be at least one, which holds because a lone key goes to the overload above.
    return engine::FillPlaceholders(Localize(key), std::array{fmt::to_string(args)...});
  }

 protected:
  // Protected, so deleting through a base pointer does not compile, and not virtual, so the
  // derived classes stay usable as `constexpr` objects.
  ~LocalizerBase() = default;
};

// Each method ties one key to the arguments its text takes, so callers neither spell keys nor
// count placeholders. Changing a key here without changing the table puts the key itself on
// screen.
class UiLocalizer final : public LocalizerBase {
 public:
  // A literal, so the returned view stays valid for the whole run.
  std::string_view tableReference() const override { return "UI"; }

  // The name fills {0}, so each translation decides where in the sentence it stands.
  std::string ThankYou(const std::string& name) const { return Localize("Thank you", name); }
  std::string Friend() const { return Localize("Friend"); }
  std::string Settings() const { return Localize("Settings"); }
  std::string WorldId(int id) const { return Localize("World Id", id); }
  std::string Joker() const { return Localize("Joker"); }
  std::string Version(const std::string& version) const { return Localize("Version", version); }
  std::string LevelId(int id) const { return Localize("Level Id", id); }
  std::string UnlocksAtLevel(int level) const { return Localize("Unlocks at Level", level); }
  std::string OutOfMovesDesc(int count) const {
    return Localize("Out of moves description", count);
  }
  std::string PlusMoves(int count) const { return Localize("Plus X Moves", count); }

  std::string UndoUseNothingToUndo() const { return Localize("No moves to undo"); }
  std::string UndoUseOnceInARow() const { return Localize("Undo can be used once in a row"); }
  std::string DifferentCategories() const { return Localize("Categories should be the same"); }
  std::string DropOnCategoryCardInTableau() const {
    return Localize("Drop on category card in tableau");
  }
  std::string RegularCardToFoundation() const {
    return Localize("Regular card to empty foundation");
  }
  std::string CategoryCardToEmptyFoundation() const {
    return Localize("Category card to empty foundation");
  }
  std::string JokerToFoundation() const { return Localize("Joker card to foundation"); }
  std::string HintAlreadyActive() const { return Localize("Hint is already active"); }
  std::string JokerCantMoveInStack() const { return Localize("Joker cant move in stack"); }

  // Amounts are written without digit grouping: 1500 fills the placeholder as "1500".
  std::string RewardCoins(int amount) const { return Localize("Reward Coins", amount); }
  std::string RewardGems(int amount) const { return Localize("Reward Gems", amount); }
  std::string RewardBoosterUndo(int amount) const { return Localize("Reward Undo", amount); }
  std::string RewardBoosterHint(int amount) const { return Localize("Reward Hint", amount); }
  std::string RewardBoosterJoker(int amount) const { return Localize("Reward Joker", amount); }
  std::string RewardNoAds() const { return Localize("Reward No Ads"); }

  // The step number is part of the key and not an argument, so each step has its own entry in the
  // table.
  std::string ForcedTutorialMessage1() const { return Localize("Forced tutorial message 1"); }
  std::string ForcedTutorialMessage2() const { return Localize("Forced tutorial message 2"); }
  std::string ForcedTutorialMessage3() const { return Localize("Forced tutorial message 3"); }
  std::string ForcedTutorialMessage4() const { return Localize("Forced tutorial message 4"); }
  std::string ForcedTutorialMessage5() const { return Localize("Forced tutorial message 5"); }
  std::string ForcedTutorialMessage6() const { return Localize("Forced tutorial message 6"); }
};

// The texts of the consent and support screens.
class SharedLocalizer final : public LocalizerBase {
 public:
  // The same table as `UiLocalizer`, so a key used in both classes means the same entry.
  std::string_view tableReference() const override { return "UI"; }

  // The spelling in these two keys has to match the table's entries, so it cannot be changed here
  // alone.
  std::string TermsOfUseLinkLable() const { return Localize("Terms of use link lable"); }
  std::string PrivacyPolicyLinkLable() const { return Localize("Privacy policy link lable"); }
  std::string GdprMessageText(const std::string& terms, const std::string& privacy) const {
    // The terms fill {0} and the privacy text {1}. Both are strings, so the compiler would not
    // notice if they were swapped.
    return Localize("Gdpr Popup Desc", terms, privacy);
  }
  std::string SupportEmailBody() const { return Localize("Support email body"); }
  std::string Claim() const { return Localize("Claim"); }
};

namespace Localizer {

// `inline` gives the program one object however many files include this header.
inline constexpr UiLocalizer Ui;
inline constexpr SharedLocalizer Shared;

}  // namespace Localizer

}  // namespace tessera
