/*
 * Sets an object's renderer up for one piece and, where a JSON text describes the pieces, also
 * scales and moves the object to the piece's part of the card. SetPiece writes the values that
 * both scripts share. The JSON script first looks its region up, then calls SetPiece, adds its
 * cutoff and tint, and places the object last. Its base scale has to be stored before the first
 * Apply, because placing overwrites the object's scale.
 */
#include "views/cards/region_piece.h"

#include <algorithm>
#include <vector>

#include "app/util/debug.h"
#include "engine/scene/scene_object.h"

namespace tessera {

using namespace engine;

namespace {

struct RegionMeta {
  void Fields(FieldList& field) {
    field("index", index);
    // The rectangle is kept as x, y, width and height, so z and w below are a size and not a
    // second corner.
    field("uvx", uvRect.x);
    field("uvy", uvRect.y);
    field("uvw", uvRect.z);
    field("uvh", uvRect.w);
    field("offsetXpx", offset.x);
    field("offsetYpx", offset.y);
  }

  int index = 0;
  Vec4 uvRect{0};
  // From the card's centre, in pixels.
  Vec2 offset{0};
};

struct MetaFile {
  void Fields(FieldList& field) {
    field("width", size.x);
    field("height", size.y);
    field("regions", regions);
  }

  Vec2i size{0};
  std::vector<RegionMeta> regions;
};

// Without regions when the text is damaged.
MetaFile Parse(const TextAsset& json) {
  // A damaged text gives the same empty result as one that lists no regions, so one check in Apply
  // covers both.
  try {
    return FromJsonText<MetaFile>(json.text);
  } catch (const JsonError&) {
    return {};
  }
}

}  // namespace

REGISTER_SCRIPT(RegionPieceSetter);
REGISTER_SCRIPT(RegionPieceFromMeta);

void RegionPiece::Fields(FieldList& field) {
  field("mainTex", _mainTex);
  field("regionTex", _regionTex);
  field("pieceIndex", _pieceIndex);
}

PropertyBlock* RegionPiece::SetPiece(Vec4 uvRect) {
  Renderer* renderer = object().Get<Renderer>();
  if (!renderer) return nullptr;
  PropertyBlock& properties = renderer->properties();
  // A texture that is not assigned is not written, so the renderer keeps the one it has.
  if (_mainTex) properties.SetTexture("_MainTex", _mainTex);
  if (_regionTex) properties.SetTexture("_RegionTex", _regionTex);
  properties.SetInt("_PieceIndex", _pieceIndex);
  properties.SetVector("_UvRect", uvRect);
  return &properties;
}

void RegionPieceSetter::Fields(FieldList& field) {
  RegionPiece::Fields(field);
  field("uvRect", _uvRect);
}

void RegionPieceFromMeta::Apply() {
  const std::string& name = object().name();
  if (!_metaJson) return Debug::Warning("{}: metaJson is not assigned.", name);
  const MetaFile meta = Parse(*_metaJson);
  if (meta.regions.empty()) {
    return Debug::Warning("{}: metaJson parse failed or empty regions.", name);
  }
  // Looks for the region's own index, not its position, so the file may list regions in any order.
  // The first of two equal indices wins.
  const auto region = std::ranges::find(meta.regions, _pieceIndex, &RegionMeta::index);
  if (region == meta.regions.end()) {
    return Debug::Warning("{0}: pieceIndex {1} not found in meta.", name, _pieceIndex);
  }

  // Without a renderer the values are skipped, but the object is still placed.
  if (PropertyBlock* properties = SetPiece(region->uvRect)) {
    properties->SetFloat("_Cutoff", _alphaCutoff);
    properties->SetColor("_Tint", _tint);
  }
  if (!_cropGeometryToBounds) return Place(Vec2(1), Vec2(0));
  // The offset turns from pixels into a share of the card: 128 pixels of a width of 512 give 0.25.
  // Taking at least 1 avoids dividing by zero when the file gives no size.
  Place({region->uvRect.z, region->uvRect.w}, region->offset / Vec2(glm::max(meta.size, 1)));
}

void RegionPieceFromMeta::Fields(FieldList& field) {
  RegionPiece::Fields(field);
  field("metaJson", _metaJson);
  field("cropGeometryToBounds", _cropGeometryToBounds);
  field("planeAxes", _planeAxes);
  field("cardCenterLocal", _cardCenterLocal);
  field("alphaCutoff", _alphaCutoff);
  field("tint", _tint);
}

void RegionPieceFromMeta::OnCreate() {
  // Place scales from this stored value and not from the current one, so applying twice does not
  // shrink the object twice.
  _baseLocalScale = object().localScale();
  Apply();
}

void RegionPieceFromMeta::Place(Vec2 size, Vec2 offset) {
  const bool isUpright = _planeAxes == PlaneAxes::XY;
  // An offset of 0.25 on a card 2 units wide moves the piece by 0.5. On the XZ plane the second
  // share becomes a shift in depth, and the y scale stays as it was.
  const Vec2 shift = offset * Vec2(FullCardLocalSizeX(), FullCardLocalSizeY());
  object().localScale(_baseLocalScale * Vec2(size.x, isUpright ? size.y : 1));
  object().localPosition(_cardCenterLocal +
                         (isUpright ? Vec3(shift, 0) : Vec3(shift.x, 0, shift.y)));
}

}  // namespace tessera
