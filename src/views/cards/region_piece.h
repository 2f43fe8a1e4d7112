// Scripts that set their object's renderer up to show one piece of a picture, from the values of a
// template. The shipped cards use `PiecesView` instead.
#pragma once

#include <array>
#include <string_view>

#include "engine/render/renderer.h"

namespace tessera {

class RegionPiece : public engine::Script {
 public:
  virtual void Apply() = 0;

  void Fields(engine::FieldList& field) override;

 protected:
  void OnCreate() override { Apply(); }
  // Gives the renderer's values, with the piece's set; null without a renderer.
  engine::PropertyBlock* SetPiece(engine::Vec4 uvRect);

  int _pieceIndex = 0;

 private:
  engine::Asset<engine::Texture> _mainTex;
  engine::Asset<engine::Texture> _regionTex;
};

class RegionPieceSetter final : public RegionPiece {
 public:
  void Apply() override { SetPiece(_uvRect); }

  void Fields(engine::FieldList& field) override;

 private:
  engine::Vec4 _uvRect{0, 0, 1, 1};
};

// Reads where its piece lies from a JSON text, and shrinks its quad to that part of the card.
class RegionPieceFromMeta final : public RegionPiece {
 public:
  enum class PlaneAxes { XY, XZ };
  friend constexpr auto EnumNames(PlaneAxes) { return std::array<std::string_view, 2>{"XY", "XZ"}; }

  void Apply() override;
  float FullCardLocalSizeX() const { return _baseLocalScale.x; }
  // Depth is never scaled.
  float FullCardLocalSizeY() const { return _planeAxes == PlaneAxes::XY ? _baseLocalScale.y : 1; }

  void Fields(engine::FieldList& field) override;

 private:
  void OnCreate() override;
  // Both are shares of the whole card.
  void Place(engine::Vec2 size, engine::Vec2 offset);

  engine::Asset<engine::TextAsset> _metaJson;
  bool _cropGeometryToBounds = true;
  PlaneAxes _planeAxes = PlaneAxes::XY;
  engine::Vec3 _cardCenterLocal{0};
  float _alphaCutoff = 0.5f;
  engine::Color _tint;
  engine::Vec2 _baseLocalScale{1};
};

}  // namespace tessera
