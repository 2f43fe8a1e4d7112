#include "app/util/json_serializer.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "app/savedata/level_savedata.h"
#include "app/savedata/unused_savedata.h"
#include "support/engine/log_capture.h"

namespace tessera {
namespace {

TEST(JsonSerializer, LogsWhereReadingFailedAndFails) {
  const engine::LogCapture log;
  EXPECT_THROW(JsonSerializer::Deserialize<LevelSavedata>(R"({"current":{"cards":[{},null]}})"),
               engine::JsonError);
  EXPECT_THAT(log.errors(), testing::ElementsAre("[Json] Path: current.cards[1]",
                                                 testing::StartsWith("[Json] Error: ")));
}

TEST(JsonSerializer, ReadsATypeChosenWhileRunning) {
  using JsonSerializer::Type;
  const auto read = [](Type type) {
    return JsonSerializer::Deserialize(R"({"level":3,"cash":1.5})", type);
  };
  EXPECT_EQ(std::any_cast<GeneratorSavedata>(read(Type::Of<GeneratorSavedata>())).level, 3);
  EXPECT_EQ(std::any_cast<LevelCurrencySavedata>(read(Type::Of<LevelCurrencySavedata>())).cash,
            1.5);
}

TEST(JsonExtensions, DeepInsertCreatesAndReusesObjectsOnTheWay) {
  engine::Json tree = engine::Json::object();
  JsonExtensions::DeepInsert(tree, "a.b.c", 1);
  JsonExtensions::DeepInsert(tree, "a..d", 2);
  JsonExtensions::DeepInsert(tree, "a.b.c", 3);
  EXPECT_EQ(tree.dump(), R"({"a":{"b":{"c":3},"":{"d":2}}})");
  EXPECT_THROW(JsonExtensions::DeepInsert(tree, "a.b.c.d", 4), engine::JsonError);
}

}  // namespace
}  // namespace tessera
