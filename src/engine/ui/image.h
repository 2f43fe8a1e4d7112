// A sprite, or without one a plain colour, in its object's rectangle. Beside a graphic's fields:
//   sprite       the path of a picture
//   mode         a name of `ImageMode`
//   borderScale  units for one pixel of a sliced sprite's border
//   fillAmount   the share of the width that is drawn, from the left, as in a progress bar
#pragma once

#include "engine/render/texture.h"
#include "engine/ui/graphic.h"

namespace engine {

enum class ImageMode {
  // Stretched, but for the sprite's border if it has one.
  Sliced,
  // Stretched whole.
  Simple,
  // In proportion, as large as fits.
  Fit,
  // In proportion, cropped to cover the rectangle.
  Cover
};
constexpr auto EnumNames(ImageMode) {
  return std::to_array<std::string_view>({"Sliced", "Simple", "Fit", "Cover"});
}

class Image final : public Graphic {
 public:
  const Asset<Sprite>& sprite() const { return _sprite; }
  void sprite(Asset<Sprite> value);

  float fillAmount() const { return _fillAmount; }
  void fillAmount(float value) { _fillAmount = value; }

  float PreferredWidth() const override { return _sprite ? _sprite->pixelSize().x : 0; }
  float PreferredHeight(float) const override { return _sprite ? _sprite->pixelSize().y : 0; }

  void Draw(DrawList& list) override;
  void Fields(FieldList& field) override;

 private:
  Asset<Sprite> _sprite;
  ImageMode _mode = ImageMode::Sliced;
  float _borderScale = 1;
  float _fillAmount = 1;
};

}  // namespace engine
