/*
 * Checks that level content is found by id, decrypted, parsed and kept in memory, and that
 * unusable content is refused. The fixture overrides resources, which the factory meets on its
 * next load, so bytes must be stored before a level is asked for. Two tests read the shipped
 * content; the others use text encrypted on the spot or a key setting built from hex pieces.
 */
#include <numeric>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/io/resources.h"
#include "levels/database/level_factory.h"
#include "levels/database/levels_crypto.h"
#include "support/engine/folders.h"
#include "support/engine/log_capture.h"

namespace tessera {
namespace {

class LevelDatabase : public testing::Test {
 protected:
  void Store(std::optional<std::string> bytes) { resources.Override("text/Effects", bytes); }
  void StoreKey(std::string json) { resources.Override(std::string(LevelsCrypto::kKeyFile), json); }

  engine::Resources resources{engine::AssetsFolder()};
  LevelFactory factory;
};

TEST_F(LevelDatabase, FoldsIdsBeyondTheContentIntoItsLoop) {
  // The loop runs from 7 to 401, which is 395 levels, so 402 comes back to 7 and 1191 = 401 + 2 *
  // 395 lands on 401. The last id exceeds 32 bits and must still fold to 7.
  const std::vector<std::pair<std::int64_t, int>> cases{
      {1, 1}, {401, 401}, {402, 7}, {796, 401}, {797, 7}, {1191, 401}, {7 + 395LL * INT_MAX, 7}};
  for (const auto& [id, content] : cases) EXPECT_EQ(factory.GetLevelDesc(id)->Id, content) << id;

  const engine::LogCapture log;
  EXPECT_EQ(factory.GetLevelDesc(0), nullptr);
  // Cut to 32 bits, this id would become 1 and find the tutorial.
  EXPECT_EQ(factory.GetLevelDesc(1 - (1LL << 32)), nullptr);
  EXPECT_EQ(log.lines().front(), "[Level] Content from level id: 0");
}

TEST_F(LevelDatabase, HoldsTheLevelsAsTheyWereWritten) {
  const LevelDesc& tutorial = *factory.GetLevelDesc(1);
  EXPECT_THAT(tutorial.TableauColumnWordsCount, testing::ElementsAre(4, 5, 5));
  EXPECT_THAT(tutorial.WordCounts(), testing::ElementsAre(4, 4, 4, 5));
  for (int picture = 0; const CategoryDesc& category : tutorial.Categories) {
    EXPECT_EQ(category.CategoryWord.ImageIndex, picture++);
  }
}

TEST_F(LevelDatabase, RefusesDamageAndTriesAgainUntilItHasLoadedOnce) {
  const auto encrypt = [](std::string_view text) { return LevelsCrypto::Encrypt(text, {}); };
  // Two records share id 2; the first has to win, which makes 5 the limit expected below.
  const std::string sound = encrypt(R"({"Levels":[{"Id":2,"MovesLimit":5},{"Id":2}]})");
  std::string badlyPadded = sound;
  // With 16-byte blocks this is the last byte of the block before the final one. The length stays
  // intact, so it cannot reveal the damage.
  badlyPadded[sound.size() - 17] ^= 0x40;
  const std::vector<std::optional<std::string>> damaged{std::nullopt,
                                                        sound.substr(0, 15),
                                                        sound.substr(0, 16),
                                                        sound + 'x',
                                                        badlyPadded,
                                                        encrypt("null"),
                                                        encrypt(R"({"Levels":[null]})"),
                                                        encrypt("{")};
  // One factory serves the whole list, so a failed load must leave nothing behind that a later
  // call could return.
  for (const auto& bytes : damaged) {
    Store(bytes);
    EXPECT_THROW(factory.GetLevelDesc(2), std::runtime_error);
  }
  Store(sound);
  EXPECT_EQ(factory.GetLevelDesc(2)->MovesLimit, 5);
  Store(std::nullopt);
  EXPECT_NE(factory.GetLevelDesc(2), nullptr);
}

TEST_F(LevelDatabase, BuildsItsKeyFromTheSetting) {
  const std::string mask = "ff" + std::string(60, '0') + "01";
  StoreKey(R"({"Pieces":["0f01020304050607","08090a0b0c0d0e0f","1011121314151617",)"
           R"("18191a1b1c1d1e1f"],"Mask":")" +
           mask + "\"}");
  engine::Aes::Key key{};
  std::iota(key.begin(), key.end(), 0);
  // Pieces are joined, then XORed with the mask: 0x0F ^ 0xFF = 0xF0 in front and 0x1F ^ 0x01 =
  // 0x1E at the back.
  key.front() = 0xF0;
  key.back() = 0x1E;
  EXPECT_EQ(LevelsCrypto::BuildKey(), key);
  EXPECT_THROW(factory.GetLevelDesc(1), std::runtime_error);

  EXPECT_NE(LevelsCrypto::Encrypt("ключ"), LevelsCrypto::Encrypt("ключ"));
  EXPECT_EQ(LevelsCrypto::Decrypt(LevelsCrypto::Encrypt("ключ")), "ключ");

  StoreKey(R"({"Pieces":["00"],"Mask":")" + mask + "\"}");
  EXPECT_THROW(LevelsCrypto::BuildKey(), std::runtime_error);
}

}  // namespace
}  // namespace tessera
