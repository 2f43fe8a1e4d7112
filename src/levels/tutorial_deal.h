// The fixed deal of the first level. Its cards are known by names such as "Bus" of "Transport".
#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "app/savedata/level_savedata.h"

namespace tessera::LevelExtensions {

inline constexpr int kTutorialLevelId = 1;

// The cards lie on the table already, and moves are not limited.
std::shared_ptr<LevelSavedata> CreateWorldSavedataWordsForTutorial2();

// The ids that the cards carry; a name that is not the tutorial's is returned unchanged.
std::string CorrectTutorialWordId(std::string_view word);
std::string CorrectTutorialCategiryId(std::string_view category);

// 0 for a name that is not one of the tutorial's words.
int GetTutorialCardIndexInCategory(std::string_view word);

}  // namespace tessera::LevelExtensions
