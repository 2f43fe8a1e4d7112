/*
 * Checks authored levels against the rules of the game and turns them into the database's JSON.
 * The inspection collects problems instead of stopping at the first: one pass looks at each level
 * alone and fills a map by id, and a second pass uses the map to compare a level with those that
 * follow it. WriteDatabase relies on the levels having passed, since it looks up their pictures
 * without checking again.
 */
#include "levels/level_recipe.h"

#include <algorithm>
#include <map>
#include <numeric>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

namespace tessera {
namespace {

using LevelConstants::LoopEnd;
using LevelConstants::LoopStart;

// Masks exist for these counts only.
constexpr int kMinPieces = 3;
constexpr int kMaxPieces = 9;
constexpr int kMinColumns = 3;
constexpr int kMaxColumns = 5;
// How many levels must follow a picture before it may return.
constexpr int kPictureRest = 5;
// The limit of moves, in percent of the moves that near-best play takes.
constexpr int kTightestLimit = 130;
constexpr int kLoosestLimit = 170;
// The tutorial's deal is fixed in the code, but its table is laid out from its description.
constexpr int kTutorialId = 1;
constexpr std::array kTutorialColumns{4, 5, 5};

// Points into the caller's span, or is null for an unknown name.
const PictureInfo* FindPicture(std::span<const PictureInfo> pictures, std::string_view name) {
  const auto found = std::ranges::find(pictures, name, &PictureInfo::name);
  return found == pictures.end() ? nullptr : &*found;
}

class Inspection {
 public:
  explicit Inspection(std::span<const PictureInfo> pictures) : _pictures(pictures) {}

  // Callable only on a temporary, because it moves the problems out and leaves the inspection used
  // up. The map holds pointers into `levels`, which must therefore outlive the call.
  std::vector<std::string> Run(std::span<const LevelRecipe> levels) && {
    for (const LevelRecipe& level : levels) {
      if (level.id < 1 || level.id > LoopEnd) Report(level.id, "ids run from 1 to {}", LoopEnd);
      // The first level with an id stays in the map; a duplicate is still checked on its own but
      // takes no part in the check of resting pictures.
      if (!_levels.emplace(level.id, &level).second) Report(level.id, "duplicate id");
      CheckColumns(level);
      CheckCards(level);
      CheckPictures(level);
    }
    // This needs the full map, as a level is compared with later ones and, at the end of the loop,
    // with earlier ones.
    for (int id = 1; id <= LoopEnd; ++id) {
      if (_levels.contains(id)) {
        CheckPicturesRest(*_levels[id]);
      } else {
        Report(id, "missing id");
      }
    }
    return std::move(_problems);
  }

 private:
  template <class... Args>
  void Report(int id, fmt::format_string<Args...> rule, Args&&... args) {
    // The rule is formatted first and then passed as an argument, so braces in a picture's name
    // are not taken for placeholders.
    _problems.push_back(
        fmt::format("level {}: {}", id, fmt::format(rule, std::forward<Args>(args)...)));
  }

  void CheckColumns(const LevelRecipe& level) {
    if (std::ssize(level.columns) < kMinColumns || std::ssize(level.columns) > kMaxColumns) {
      Report(level.id, "a table has {} to {} columns", kMinColumns, kMaxColumns);
    }
    if (std::ranges::any_of(level.columns, [](int height) { return height < 1; })) {
      Report(level.id, "every column needs a card");
    }
    if (level.id == kTutorialId && !std::ranges::equal(level.columns, kTutorialColumns)) {
      Report(level.id, "the tutorial has the columns [{}]", fmt::join(kTutorialColumns, ", "));
    }
  }

  void CheckCards(const LevelRecipe& level) {
    std::int64_t cards = 0;
    for (const auto& [picture, pieces] : level.categories) {
      // The pieces and the one category card that goes with them. The sums are 64 bits wide so
      // that absurd numbers in a recipe are reported and do not overflow.
      cards += std::int64_t{pieces} + 1;
      if (pieces < kMinPieces || pieces > kMaxPieces) {
        Report(level.id, "\"{}\" has {} pieces, not {} to {}", picture, pieces, kMinPieces,
               kMaxPieces);
      }
    }
    const auto dealt = std::accumulate(level.columns.begin(), level.columns.end(), std::int64_t{0});
    if (cards < dealt) {
      Report(level.id, "too few cards: {} for columns that hold {}", cards, dealt);
      // Without enough cards the stock would have a negative size and the limits below would mean
      // nothing.
      return;
    }
    // Every card is played once, and a card of the stock is drawn first.
    const std::int64_t nearBest = cards + (cards - dealt);
    // Rounded up here and down below, so that both ends lie within the percentages. Categories of
    // 4, 5 and 6 pieces make 18 cards; with 14 dealt, the stock holds 4, near-best play takes 22
    // moves, and the limit must lie between 29 and 37.
    const std::int64_t fewest = (nearBest * kTightestLimit + 99) / 100;
    const std::int64_t most = nearBest * kLoosestLimit / 100;
    if (level.moves < fewest || level.moves > most) {
      Report(level.id, "the limit of {} moves is not between {} and {}", level.moves, fewest, most);
    }
    if (level.coins <= 0) Report(level.id, "a victory must pay coins");
  }

  void CheckPictures(const LevelRecipe& level) {
    std::vector<const PictureInfo*> earlier;
    for (const CategoryRecipe& category : level.categories) {
      const PictureInfo* picture = FindPicture(_pictures, category.picture);
      if (!picture) {
        Report(level.id, "there is no picture \"{}\"", category.picture);
        continue;
      }
      // Each pair is met once, when its later picture is reached. A pair that shares both ground
      // and pattern is reported for the ground alone.
      for (const PictureInfo* other : earlier) {
        if (other == picture) {
          Report(level.id, "duplicate picture \"{}\"", picture->name);
        } else if (other->ground == picture->ground || other->pattern == picture->pattern) {
          Report(level.id, "\"{}\" and \"{}\" share their {}", other->name, picture->name,
                 other->ground == picture->ground ? "ground" : "pattern");
        }
      }
      earlier.push_back(picture);
    }
  }

  // The last levels are followed by the first ones of the loop.
  void CheckPicturesRest(const LevelRecipe& level) {
    for (int step = 0, id = level.id; step < kPictureRest; ++step) {
      // After LoopEnd comes LoopStart and not level 1, so levels before the loop are compared only
      // with what follows them on the first way through.
      id = id == LoopEnd ? LoopStart : id + 1;
      if (!_levels.contains(id)) continue;
      for (const CategoryRecipe& later : _levels[id]->categories) {
        if (std::ranges::count(level.categories, later.picture, &CategoryRecipe::picture) > 0) {
          Report(id, "\"{}\" returns within {} levels of level {}", later.picture, kPictureRest,
                 level.id);
        }
      }
    }
  }

  std::span<const PictureInfo> _pictures;
  std::map<int, const LevelRecipe*> _levels;
  std::vector<std::string> _problems;
};

// The game knows a piece by its place among its picture's, so a piece's record stays blank.
LevelDesc Describe(const LevelRecipe& level, std::span<const PictureInfo> pictures) {
  LevelDesc desc{level.id, level.moves, level.coins, level.columns};
  for (const auto& [name, pieces] : level.categories) {
    // The lookup must succeed here, which holds for levels that FindBrokenRules has passed with
    // the same pictures.
    desc.Categories.push_back({.CategoryWord = {name, FindPicture(pictures, name)->id},
                               .Words = std::vector<WordDesc>(pieces)});
  }
  return desc;
}

// A missing key reads as 0, false or "". Written out, those would be most of the text to parse.
void DropBlankMembers(engine::Json& json) {
  for (auto child = json.begin(); child != json.end();) {
    if (child->is_structured()) DropBlankMembers(*child);
    const bool isBlank = (child->is_number() && *child == 0) ||
                         (child->is_boolean() && !child->get<bool>()) ||
                         (child->is_string() && child->get_ref<const std::string&>().empty());
    // Only members of objects go. Elements of arrays stay even when blank, because their place and
    // number carry meaning: a blank piece shrinks to {} but still counts as a piece. Erasing
    // returns the next child, so the loop must not step again.
    child = json.is_object() && isBlank ? json.erase(child) : std::next(child);
  }
}

}  // namespace

std::vector<std::string> FindBrokenRules(std::span<const LevelRecipe> levels,
                                         std::span<const PictureInfo> pictures) {
  return Inspection(pictures).Run(levels);
}

std::string WriteDatabase(std::span<const LevelRecipe> levels,
                          std::span<const PictureInfo> pictures) {
  LevelsDatabase database;
  for (const LevelRecipe& level : levels) database.Levels.push_back(Describe(level, pictures));
  // The database goes through text to become a JSON tree whose members can be removed.
  const std::shared_ptr<engine::Json> json = engine::ParseJson(engine::ToJsonText(database));
  DropBlankMembers(*json);
  return json->dump();
}

}  // namespace tessera
