/*
 * Opens one font file with two libraries: HarfBuzz turns characters into positioned glyphs, and
 * FreeType draws those glyphs as coverage bitmaps. The glyph ids from `Shape` are what `Rasterize`
 * takes, since both libraries number glyphs as the file does. `Shape` answers in ems, independent
 * of size, while `Rasterize` works at a given pixel size. Both must be given the same weight, or
 * the spacing will not fit the thickened outlines.
 */
#include "engine/text/font.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include <freetype/freetype.h>
#include <freetype/ftoutln.h>
#include <hb.h>

namespace engine {
namespace {

// FreeType measures scaled outlines in 64ths of a pixel.
constexpr int kSubpixels = 64;

// A ligature would hide a place where a line may break.
constexpr hb_feature_t kNoLigatures{HB_TAG('l', 'i', 'g', 'a'), 0, HB_FEATURE_GLOBAL_START,
                                    HB_FEATURE_GLOBAL_END};

// The thickness added to an outline, in ems. `Shape` and `Rasterize` both derive from it, so
// spacing and drawing change together.
constexpr float ExtraStroke(FontWeight weight) {
  return weight == FontWeight::Bold ? 0.052f : 0.024f;
}

template <auto kRelease>
struct Releaser {
  void operator()(auto* object) const { kRelease(object); }
};

template <class T, auto kRelease>
using Owned = std::unique_ptr<T, Releaser<kRelease>>;

void Check(FT_Error error) {
  if (error != 0) throw std::runtime_error("The font is damaged: error " + std::to_string(error));
}

}  // namespace

// Both libraries read `file` in place.
struct Font::Faces {
  // Members are destroyed in reverse order, so the order here matters: the shaper and the face go
  // before the library, and the bytes they read go last.
  std::string file;
  Owned<FT_LibraryRec_, FT_Done_FreeType> library;
  Owned<FT_FaceRec_, FT_Done_Face> outlines;
  Owned<hb_font_t, hb_font_destroy> shaper;

  float Ems(hb_position_t units) const {
    return static_cast<float>(units) / static_cast<float>(outlines->units_per_EM);
  }
};

Asset<Font> Font::Load(Resources& resources, std::string_view path) {
  std::optional<std::string> file = resources.ReadFile("fonts/" + std::string(path) + ".ttf");
  return file ? std::make_shared<Font>(std::move(*file)) : nullptr;
}

Asset<Font> Font::Default() {
  Asset<Font> font = Resources::Current().Load<Font>("Default");
  if (!font) throw std::runtime_error("fonts/Default.ttf is missing");
  return font;
}

Font::Font(std::string file) : _faces(std::make_unique<Faces>()) {
  // The bytes must reach their final place before either library is given a pointer to them;
  // moving the string later could leave those pointers dangling.
  const std::string& bytes = _faces->file = std::move(file);

  FT_Library library = nullptr;
  Check(FT_Init_FreeType(&library));
  _faces->library.reset(library);
  FT_Face outlines = nullptr;
  Check(FT_New_Memory_Face(library, reinterpret_cast<const FT_Byte*>(bytes.data()),
                           std::ssize(bytes), 0, &outlines));
  _faces->outlines.reset(outlines);

  const Owned<hb_blob_t, hb_blob_destroy> blob(
      hb_blob_create(bytes.data(), bytes.size(), HB_MEMORY_MODE_READONLY, nullptr, nullptr));
  const Owned<hb_face_t, hb_face_destroy> face(hb_face_create(blob.get(), 0));
  // HarfBuzz counts references: the font keeps the face and the face keeps the blob, so the two
  // local owners may let go at the end of the constructor.
  _faces->shaper.reset(hb_font_create(face.get()));

  Check(FT_Load_Char(outlines, 'H', FT_LOAD_NO_SCALE));
  // Unscaled metrics are in font units. The top of an "H" at 1400 in a font of 2000 units per em
  // gives 0.7.
  _capHeight = _faces->Ems(static_cast<hb_position_t>(outlines->glyph->metrics.horiBearingY));
}

Font::~Font() = default;

bool Font::HasGlyph(char32_t character) const {
  return FT_Get_Char_Index(_faces->outlines.get(), character) != 0;
}

std::vector<ShapedGlyph> Font::Shape(std::u32string_view characters, FontWeight weight) const {
  const Owned<hb_buffer_t, hb_buffer_destroy> buffer(hb_buffer_create());
  const int length = static_cast<int>(characters.size());
  hb_buffer_add_utf32(buffer.get(), reinterpret_cast<const std::uint32_t*>(characters.data()),
                      length, 0, length);
  // Keeps a separate cluster for each character where it can, so a combining mark is not merged
  // with its base. The cluster value is the index that becomes `ShapedGlyph::character`.
  hb_buffer_set_cluster_level(buffer.get(), HB_BUFFER_CLUSTER_LEVEL_MONOTONE_CHARACTERS);
  hb_buffer_set_direction(buffer.get(), HB_DIRECTION_LTR);
  // Fills in only what is still unset, such as the script; the direction set above stays.
  hb_buffer_guess_segment_properties(buffer.get());
  hb_shape(_faces->shaper.get(), buffer.get(), &kNoLigatures, 1);

  unsigned count = 0;
  const hb_glyph_info_t* infos = hb_buffer_get_glyph_infos(buffer.get(), &count);
  const hb_glyph_position_t* positions = hb_buffer_get_glyph_positions(buffer.get(), nullptr);
  std::vector<ShapedGlyph> glyphs;
  glyphs.reserve(count);
  for (unsigned i = 0; i < count; ++i) {
    const hb_glyph_position_t& at = positions[i];
    // Marks without an advance stay that way, or they would push the next letter along. In bold,
    // other glyphs advance 0.052 / 2 = 0.026 em more and shift right by half of that, which splits
    // the room between both sides.
    const float widening = at.x_advance == 0 ? 0 : ExtraStroke(weight) / 2;
    glyphs.push_back({GlyphId{infos[i].codepoint},
                      infos[i].cluster,
                      _faces->Ems(at.x_advance) + widening,
                      {_faces->Ems(at.x_offset) + widening / 2, _faces->Ems(at.y_offset)}});
  }
  return glyphs;
}

GlyphBitmap Font::Rasterize(GlyphId glyph, FontWeight weight, int pixelsPerEm) const {
  FT_Face face = _faces->outlines.get();
  // Changes the size and the glyph slot of the shared face although the method is const, so two
  // threads must not rasterise with one font at once.
  Check(FT_Set_Pixel_Sizes(face, 0, pixelsPerEm));
  // Unhinted glyphs keep their shape from one size to the next.
  Check(FT_Load_Glyph(face, static_cast<FT_UInt>(glyph), FT_LOAD_NO_HINTING | FT_LOAD_NO_BITMAP));
  FT_GlyphSlot slot = face->glyph;
  // A glyph without an outline, such as a space, gives an empty bitmap, which `GlyphAtlas` stores
  // without a texture.
  if (slot->outline.n_points == 0) return {};

  // Emboldening grows an outline up and to the right only.
  const FT_Pos stroke = std::lround(ExtraStroke(weight) * pixelsPerEm * kSubpixels);
  Check(FT_Outline_Embolden(&slot->outline, stroke));
  // Moves the outline back by half the stroke to centre it. At 100 pixels per em, normal weight
  // gives 0.024 * 100 * 64, rounded to 154, so the shift is 77 units, about 1.2 pixels.
  FT_Outline_Translate(&slot->outline, -stroke / 2, -stroke / 2);
  Check(FT_Render_Glyph(slot, FT_RENDER_MODE_NORMAL));

  const FT_Bitmap& source = slot->bitmap;
  const Vec2i size(source.width, source.rows);
  // `bitmap_top` is the height of the top edge above the baseline. With a top of 20 and 25 rows,
  // the bottom lies at -5.
  GlyphBitmap bitmap{size, {slot->bitmap_left, slot->bitmap_top - size.y}};
  // FreeType's rows start at the top here, so they are copied in reverse. `pitch` steps between
  // rows and may exceed the width, as rows can be padded.
  for (int row = size.y - 1; row >= 0; --row) {
    std::copy_n(source.buffer + row * source.pitch, source.width,
                std::back_inserter(bitmap.coverage));
  }
  return bitmap;
}

}  // namespace engine
