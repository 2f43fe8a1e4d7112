/*
 * Composes each picture from a recipe: a gradient, a repeated pattern over it, six copies of a
 * motif and the subject on top. BuildPictures loads the recipes and grounds, checks each recipe
 * and draws its pattern tile, then Paint layers everything on one canvas for WritePng. Recipes are
 * handled in file order, so pictures before a faulty one have already been written when it throws.
 */
#include "content/pictures.h"

#include <cmath>
#include <map>
#include <set>
#include <stdexcept>

#include <nlohmann/json.hpp>
#include <pango/pango.h>

#include "content/stickers.h"

namespace tessera::content {
namespace {

// The picture has the proportions of kPictureSize, at 80 pixels to a table unit, and is twice as
// wide and high as a mask's tile.
constexpr int kWidth = 240;
constexpr int kHeight = 344;
constexpr glm::dvec2 kSubjectBox{170, 190};
constexpr glm::dvec2 kMotifBox{42, 42};
constexpr double kSubjectOutline = 4.5;
constexpr double kMotifOutline = 2;

struct MotifPlace {
  glm::dvec2 centre;
  double angle;
};

// Every piece touches the picture's edge, so a ring of motifs puts one on nearly each.
constexpr MotifPlace kMotifPlaces[] = {
    {{38, 39}, -0.25}, {{120, 32}, 0.1},   {{202, 39}, 0.25},
    {{38, 305}, 0.2},  {{120, 312}, -0.1}, {{202, 305}, -0.2},
};

// The member names are also the JSON keys; a recipe that lacks one is refused while parsing.
struct Recipe {
  int id;
  std::string name, subject, motif, ground, pattern;
};
// Only read: the writer that comes with it goes unused.
// NOLINTNEXTLINE(clang-diagnostic-unused-function)
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE(Recipe, id, name, subject, motif, ground, pattern)

// A gradient from top to bottom, and the colour of the pattern on it.
struct Ground {
  std::string top, bottom, ink;
  double opacity;
};
// NOLINTNEXTLINE(clang-diagnostic-unused-function)
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE(Ground, top, bottom, ink, opacity)

using Pattern = Owned<cairo_pattern_t, cairo_pattern_destroy>;

struct Rgb {
  double r, g, b;
};

// Pango gives 16 bits a channel and Cairo wants 0 to 1, so `#ff8000` becomes about 1, 0.5 and 0.
Rgb ParseColor(const std::string& text) {
  constexpr double kFull = 0xFFFF;
  PangoColor color;
  if (!pango_color_parse(&color, text.c_str())) throw std::runtime_error(text + " is no colour");
  return {color.red / kFull, color.green / kFull, color.blue / kFull};
}

void PaintGround(cairo_t* pen, const Ground& ground, const Canvas& tile) {
  const Pattern gradient(cairo_pattern_create_linear(0, 0, 0, kHeight));
  const Rgb top = ParseColor(ground.top);
  const Rgb bottom = ParseColor(ground.bottom);
  cairo_pattern_add_color_stop_rgb(gradient.get(), 0, top.r, top.g, top.b);
  cairo_pattern_add_color_stop_rgb(gradient.get(), 1, bottom.r, bottom.g, bottom.b);
  cairo_set_source(pen, gradient.get());
  cairo_paint(pen);

  const Pattern tiles(cairo_pattern_create_for_surface(tile.surface()));
  cairo_pattern_set_extend(tiles.get(), CAIRO_EXTEND_REPEAT);
  // The matrix leads from the canvas to the tile, hence the negative shift. A tile 40 wide gives
  // (40 - 240) / 2 = -100, so one copy covers 100 to 140, around the middle at 120.
  cairo_matrix_t centred;
  // Whole pixels, so that the tiles stay crisp.
  cairo_matrix_init_translate(&centred, std::trunc((tile.width() - kWidth) / 2.0),
                              std::trunc((tile.height() - kHeight) / 2.0));
  cairo_pattern_set_matrix(tiles.get(), &centred);
  const Rgb ink = ParseColor(ground.ink);
  // The ink replaces the gradient as the source. The mask then takes just the alpha of the tile,
  // so the colours inside a pattern drawing have no effect.
  cairo_set_source_rgba(pen, ink.r, ink.g, ink.b, ground.opacity);
  cairo_mask(pen, tiles.get());
}

Bitmap Paint(const Recipe& recipe, const Ground& ground, const Canvas& tile) {
  const Canvas canvas(kWidth, kHeight);
  PaintGround(canvas.pen(), ground, tile);
  // Made once and stuck at each place. The subject comes last so that it covers any motif it
  // meets.
  const Canvas motif = MakeSticker(recipe.motif, kMotifBox, kMotifOutline);
  for (const auto& [centre, angle] : kMotifPlaces)
    Stick(canvas, motif, centre, angle, 1.5 * kMotifOutline);
  Stick(canvas, MakeSticker(recipe.subject, kSubjectBox, kSubjectOutline),
        {kWidth / 2, kHeight / 2}, 0, 1.5 * kSubjectOutline);
  return canvas.ToBitmap();
}

}  // namespace

void BuildPictures(const Path& sources, const Path& output) {
  // Both files are parsed before the loop, so their errors carry no picture's name.
  const std::vector<Recipe> recipes = nlohmann::json::parse(ReadFile(sources / "pictures.json"));
  const std::map<std::string, Ground> grounds =
      nlohmann::json::parse(ReadFile(sources / "grounds.json"));
  // Grows by one with each accepted recipe, so its size is also the id that the next one must
  // have: the third recipe needs id 2.
  std::set<std::pair<std::string, std::string>> looks;
  for (const Recipe& recipe : recipes) {
    try {
      if (recipe.id != std::ssize(looks))
        throw std::runtime_error("its id should be " + std::to_string(looks.size()));
      // `emplace` reports false when the pair is already there.
      if (!looks.emplace(recipe.ground, recipe.pattern).second)
        throw std::runtime_error("another picture has the same ground and pattern");
      if (!grounds.contains(recipe.ground))
        throw std::runtime_error("there is no ground " + recipe.ground);
      const Canvas tile = DrawSvg(ReadFile(sources / "patterns" / (recipe.pattern + ".svg")));
      WritePng(output / (std::to_string(recipe.id) + ".png"),
               Paint(recipe, grounds.at(recipe.ground), tile));
    } catch (const std::exception& error) {
      // Adds the picture's name, as the messages from below do not know which recipe they serve.
      throw std::runtime_error("picture " + recipe.name + ": " + error.what());
    }
  }
}

}  // namespace tessera::content
