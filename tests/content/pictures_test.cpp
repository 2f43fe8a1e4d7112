/*
 * Builds pictures from recipe, ground and pattern files written to a temporary folder, then checks
 * pixels of the result or the message of the refusal. Build writes all the inputs anew on each
 * call, so a test varies only its recipes.
 */
#include "content/pictures.h"

#include <fmt/format.h>
#include <gmock/gmock.h>

#include "support/engine/folders.h"

namespace tessera::content {
namespace {

using testing::HasSubstr;
using testing::ThrowsMessage;

std::string Recipe(int id, const char* subject, const char* ground, const char* pattern) {
  return fmt::format(
      R"({{"id": {}, "name": "fox", "subject": "{}", "motif": "🍂", "ground": "{}", "pattern": "{}"}})",
      id, subject, ground, pattern);
}

class Pictures : public testing::Test {
 protected:
  void Build(const std::string& recipes) {
    WriteFile(folder / "pictures.json", '[' + recipes + ']');
    // Equal top and bottom colours leave no gradient, so the corner pixels can be compared
    // exactly.
    WriteFile(
        folder / "grounds.json",
        R"({"blue": {"top": "#0000FF", "bottom": "#0000FF", "ink": "#00FF00", "opacity": 1}})");
    WriteFile(folder / "patterns/bands.svg",
              "<svg xmlns='http://www.w3.org/2000/svg' width='4' height='4'>"
              "<rect width='4' height='2'/></svg>");
    BuildPictures(folder, folder);
  }

  // Must be declared before the folder path, which is initialised from it.
  engine::TemporaryFolder temporary;
  Path folder = temporary.path();
};

TEST_F(Pictures, TheSubjectLiesInColourOnItsPatternedGround) {
  Build(Recipe(0, "🔴", "blue", "bands"));

  const Bitmap picture = ReadPng(folder / "0.png");
  const Bitmap::Pixel centre = picture.at(picture.width / 2, picture.height / 2);
  EXPECT_GT(centre.r, centre.g + centre.b);
  // The tile is filled in two of its four rows, so rows 0 and 2 differ: one is ground, the other
  // ink. Which comes first is left open.
  EXPECT_THAT(
      (std::array{picture.at(0, 0), picture.at(0, 2)}),
      testing::UnorderedElementsAre(Bitmap::Pixel{0, 0, 255, 255}, Bitmap::Pixel{0, 255, 0, 255}));
}

TEST_F(Pictures, AFaultyRecipeIsRefusedByName) {
  // An id has to equal the recipe's place in the list, so a first recipe with id 1 is refused. The
  // last case has proper ids, but two recipes in a row on one ground.
  const std::pair<std::string, std::string> cases[] = {
      {Recipe(1, "🦊", "blue", "bands"), "fox: its id should be 0"},
      {Recipe(0, "🦊", "puce", "bands"), "no ground puce"},
      {Recipe(0, "🦊", "blue", "tartan"), "tartan.svg"},
      {Recipe(0, "🦊🦊", "blue", "bands"), "not one glyph"},
      {Recipe(0, "🦊", "blue", "bands") + ',' + Recipe(1, "🐺", "blue", "bands"), "same ground"},
  };
  for (const auto& [recipes, reason] : cases)
    EXPECT_THAT([&] { Build(recipes); }, ThrowsMessage<std::exception>(HasSubstr(reason)));
}

}  // namespace
}  // namespace tessera::content
