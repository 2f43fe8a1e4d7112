/*
 * JSON reading and writing is checked mainly where it fails: the path of the faulty value and the
 * reason are logged, then the exception reaches the caller. Further tests read into a type picked
 * at run time and insert values deep into a tree by a dotted path.
 */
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
  // The empty object is a valid card full of defaults, but a card cannot be null, so the path
  // names index 1.
  EXPECT_THROW(JsonSerializer::Deserialize<LevelSavedata>(R"({"current":{"cards":[{},null]}})"),
               engine::JsonError);
  EXPECT_THAT(log.errors(), testing::ElementsAre("[Json] Path: current.cards[1]",
                                                 testing::StartsWith("[Json] Error: ")));
}

// Colours are read from authored files only; nothing writes one.
struct Palette {
  std::string name;
  // The map is ordered by key, which puts "deep" before "light" in the text. The optional is what
  // makes null a valid shade.
  std::map<std::string, std::vector<std::optional<engine::Color>>> shades;

  void Fields(engine::FieldList& field) {
    field("name", name);
    field("shades", shades);
  }
};

TEST(JsonSerializer, LogsWhereWritingFailedAndFails) {
  const engine::LogCapture log;
  // The empty list and the null at index 0 can be written. The colour at index 1 is the first
  // value that cannot, and the path leads to it.
  Palette palette{.name = "sea",
                  .shades = {{"deep", {}}, {"light", {std::nullopt, engine::Color()}}}};
  EXPECT_THROW(JsonSerializer::Serialize(palette), engine::JsonError);
  EXPECT_THAT(log.errors(),
              testing::ElementsAre("[Json] Path: shades.light[1]",
                                   "[Json] Error: shades.light[1]: a value of this type cannot be "
                                   "written"));
  // Without an actual colour the same type can be written, so the failure depends on the values
  // present.
  palette.shades["light"] = {std::nullopt};
  EXPECT_EQ(JsonSerializer::Serialize(palette),
            R"({"name":"sea","shades":{"deep":[],"light":[null]}})");
}

TEST(JsonSerializer, ReadsATypeChosenWhileRunning) {
  using JsonSerializer::Type;
  const auto read = [](Type type) {
    return JsonSerializer::Deserialize(R"({"level":3,"cash":1.5})", type);
  };
  // The result comes in a std::any, and the cast throws unless it names exactly the type that was
  // asked for.
  EXPECT_EQ(std::any_cast<GeneratorSavedata>(read(Type::Of<GeneratorSavedata>())).level, 3);
  EXPECT_EQ(std::any_cast<LevelCurrencySavedata>(read(Type::Of<LevelCurrencySavedata>())).cash,
            1.5);
}

TEST(JsonExtensions, DeepInsertCreatesAndReusesObjectsOnTheWay) {
  engine::Json tree = engine::Json::object();
  JsonExtensions::DeepInsert(tree, "a.b.c", 1);
  // Two dots in a row enclose an empty key, which gets an object of its own. The third insert
  // replaces the 1 with 3.
  JsonExtensions::DeepInsert(tree, "a..d", 2);
  JsonExtensions::DeepInsert(tree, "a.b.c", 3);
  EXPECT_EQ(tree.dump(), R"({"a":{"b":{"c":3},"":{"d":2}}})");
  // "c" already holds the number 3, which cannot have members, so the insert throws instead of
  // replacing it with an object.
  EXPECT_THROW(JsonExtensions::DeepInsert(tree, "a.b.c.d", 4), engine::JsonError);
}

}  // namespace
}  // namespace tessera
