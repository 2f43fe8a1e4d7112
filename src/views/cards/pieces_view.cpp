/*
 * Works out which cards a face stands for, turns them into a list of region numbers, and gives
 * that list to the renderers' shaders together with a picture and the mask that cuts it.
 * Initialize has to come before UpdatePieces, which reads the context and card stored there. The
 * puzzle and the list are built anew from the game's state on each update that gets past the first
 * checks.
 */
#include "views/cards/pieces_view.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <optional>

#include <fmt/format.h>

#include "engine/scene/scene_object.h"
#include "play/cards/card_queries.h"

namespace tessera {
namespace {

constexpr std::size_t kMostRegions = 16;
constexpr unsigned kMaskVariants = 30;
constexpr float kWashedOut = 0.45f;

// The whole text must be a number that fits: "12" gives 12, but "12a" and "-1" give nothing.
std::optional<unsigned> ParseNumber(std::string_view text) {
  unsigned number = 0;
  const auto [end, error] = std::from_chars(text.begin(), text.end(), number);
  return error == std::errc() && end == text.end() ? std::optional(number) : std::nullopt;
}

Asset<Texture> LoadMask(int pieces, unsigned variant) {
  // Five pieces and variant 7 load "Regions/region_N5_v007".
  return Resources::Current().Load<Texture>(
      fmt::format("Regions/region_N{}_v{:03}", pieces, variant));
}

// A category's picture and the mask that cuts it.
struct Puzzle {
  // An id that is no number still names its picture, but gives no mask variant.
  Puzzle(std::string_view categoryId, int pieces) : picture(LoadPicture(categoryId)) {
    if (const std::optional<unsigned> number = ParseNumber(categoryId)) {
      // The remainder keeps the variant between 0 and 29, so category "47" takes variant 17 and
      // gets the same one each time.
      mask = LoadMask(pieces, *number % kMaskVariants);
    }
    // The fallbacks are separate: a category without a picture still keeps its own mask. The
    // fallback mask has the same number of pieces, so the region numbers still fit it.
    if (!picture) picture = LoadPicture("0");
    if (!mask) mask = LoadMask(pieces, 0);
  }

  Asset<Sprite> picture;
  Asset<Texture> mask;
};

Entities RevealedCards(Context& context, Entity& card) {
  using namespace CardExtensions;
  // The column is asked about first, so a category card that passes this test shows its run there
  // and not the collected cards. A card that passes neither test stands for itself alone.
  if (IsCardLastInTableau(context, card) || IsJokerNextCardInTableau(context, card)) {
    return GetCardsWithSameCategoryBelowInTableau(context, card);
  }
  if (card.isCategoryCard()) return GetCollectedCardsOfCategory(context, card.category().Id);
  return {&card};
}

void Dress(Renderer& renderer, const Puzzle& puzzle, const Entities& revealed, float washedOut) {
  // The array goes out at its full length, and the count tells how much of it is meant. Two cards
  // with indices 2 and 0 give 2, 0 and fourteen unused zeros, with a count of 2. Without the
  // count, those zeros would pass for region 0. Cards past the sixteenth are dropped.
  std::array<float, kMostRegions> regions{};
  const std::size_t count = std::min(revealed.size(), kMostRegions);
  for (std::size_t i = 0; i < count; ++i) {
    regions[i] = static_cast<float>(revealed[i]->cardIndexInCategory().Value);
  }
  PropertyBlock& properties = renderer.properties();
  properties.SetTexture("_MainTex", puzzle.picture ? puzzle.picture->texture : nullptr);
  properties.SetTexture("_RegionTex", puzzle.mask);
  properties.SetInt("_RegionsCount", static_cast<int>(count));
  properties.SetFloatArray("_Regions", regions);
  properties.SetFloat("_ShowBackDesaturated", washedOut);
}

}  // namespace

REGISTER_SCRIPT(PiecesView);

Asset<Sprite> LoadPicture(std::string_view id) {
  if (id.find_first_of("/\\") != std::string_view::npos) return nullptr;
  return Resources::Current().Load<Sprite>(fmt::format("Levels/Images/{}", id));
}

void PiecesView::Initialize(Context& context, Entity& card) {
  _context = &context;
  _linkedEntity = &card;
  UpdatePieces();
}

void PiecesView::UpdatePieces() {
  Entity& card = *_linkedEntity;
  // A card that stops here leaves the renderers with the values they had. The category has to be
  // checked before it is read below.
  if (!object().activeSelf() || !card.hasCategory() || card.isJokerCard()) return;

  const std::string& id = card.category().Id;
  const Puzzle puzzle(id, CardExtensions::GetRequiredCardsCountWithCategoryId(*_context, id));
  const Entities revealed = RevealedCards(*_context, card);
  const bool showsWholePicture = card.isCategoryCard() || card.isHintShowCategory();
  // Only the shadow gets the washed-out share, and only when the whole picture is to be seen; the
  // pieces themselves are drawn with 0.
  if (_shadowRenderer)
    Dress(*_shadowRenderer, puzzle, revealed, showsWholePicture ? kWashedOut : 0);
  Dress(*_pieceRenderer, puzzle, revealed, 0);
}

void PiecesView::Show() { object().SetActive(true); }

void PiecesView::Fields(FieldList& field) {
  field("testSprite", _testSprite);
  field("shadowRenderer", _shadowRenderer);
  field("pieceRenderer", _pieceRenderer);
}

}  // namespace tessera
