/*
 * The JSON form of the savedata records is pinned down here, with its member names, their order
 * and their defaults. Texts are compared character by character, so a renamed, moved or added
 * field fails these tests. Reading is checked by writing the result out again.
 */
#include <gtest/gtest.h>

#include "app/savedata/savedata_factory.h"
#include "app/util/json_serializer.h"

namespace tessera {
namespace {

using JsonSerializer::Deserialize;
using JsonSerializer::Serialize;

// The new document starts at version 0 and level 1, with unset dates written as
// 0001-01-01T00:00:00. Currency amounts are floating-point and appear as 0.0, while counts appear
// as 0.
TEST(SavedataRecords, ANewPlayersDocumentHasTheStoredForm) {
  const std::string text = Serialize(SavedataFactory().CreateNewSavedata());
  EXPECT_EQ(text,
            R"({"guid":"00000000-0000-0000-0000-000000000000","version":0,"data":{)"
            R"("iap":{"boughtIapIds":[]},)"
            R"("settings":{"musicEnabled":true,"soundsEnabled":true,"hapticEnabled":true},)"
            R"("cheats":{"useLocalTime":false},"stats":{"session":{"currentSession":0}},)"
            R"("ads":{"adPlacements":[]},"rateUs":{"isRated":false},)"
            R"("resetDaily":{"lastResetDate":"0001-01-01T00:00:00"},"game":{)"
            R"("extraMoves":{"adWatchCountAvailable":9,"lastAdsRefillTime":"0001-01-01T00:00:00"},)"
            R"("shop":{"noAds":{"endTime":"0001-01-01T00:00:00"}},)"
            R"("skins":{"cardSkins":{"selectedSkinName":"Default","availableSkins":[]}},)"
            R"("tutorial":{"isActive":true,"isMeetJokerShown":false},)"
            R"("currency":{"coins":0.0,"lifes":0.0},)"
            R"("boosters":{"hint":{"count":3},"joker":{"count":2},"undo":{"count":3}},)"
            R"("newLevelsContentOffset":0,"temporaryCurrentLevelContentOffset":0,)"
            R"("level":{"id":1,"current":{"remainingMoves":0,"cards":[],"initials":[]},)"
            R"("history":{"states":[]}}}}})");
  // A member that was written but not read, or read under another name, would come back changed
  // here.
  EXPECT_EQ(Serialize(Deserialize<Savedata>(text)), text);
}

TEST(SavedataRecords, MissingAndNullMembersKeepTheirDefaults) {
  // The null "history" and "initials" and the unknown "$type" are all accepted. The card names a
  // single member, so the remaining ones in the expected text are defaults, with -1 for the
  // indices that point nowhere yet.
  const auto level = Deserialize<LevelSavedata>(
      R"({"$type":"X","history":null,"current":{"initials":null,"cards":[{"imageId":""}]}})");
  ASSERT_TRUE(level.history);
  EXPECT_EQ(Serialize(level.current.cards.at(0)),
            R"({"uniqueId":0,"wordId":null,"imageId":"","categoryId":null,"index":0,)"
            R"("isInPlay":true,"isBackSide":true,"isInWaste":false,"isInStock":false,)"
            R"("isJoker":false,"isCategory":false,"foundationIndex":-1,"tableauIndex":-1,)"
            R"("lastTableauIndex":-1,"isInvisible":false,"isPopulate":false,"isCovered":false,)"
            R"("cardIndexInCategory":0})");
  // A text that was never set is written as null and not left out.
  EXPECT_EQ(Serialize(AdPlacementSavedata{}), R"({"name":null,"watchedAdsCount":0})");
}

}  // namespace
}  // namespace tessera
