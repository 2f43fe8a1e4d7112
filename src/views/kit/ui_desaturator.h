// Greys out every image on and below its object. Its tint lies over each image's own colour, so
// that a button which sets that colour as it is pressed and released stays grey.
#pragma once

#include <vector>

#include "ecs/component_types.h"
#include "engine/ui/image.h"

namespace tessera {

class UiDesaturator final : public Script {
 public:
  // Collects the images and remembers how they look.
  void Init(bool rebuild);

  void SetDesaturated(bool value);
  void Desaturate() { SetDesaturated(true); }
  void Saturate() { SetDesaturated(false); }

  void Fields(FieldList& field) override;

 private:
  struct Original {
    Handle<Image> image;
    Asset<Material> material;
  };

  void OnCreate() override { Init(false); }
  void OnChildrenChanged() override;
  void Paint(bool grey);

  Asset<Material> _desaturateMaterial;
  bool _alsoTintColor = false;
  Color _tintColor{1, 1, 1, 0.65f};
  std::vector<Original> _images;
  bool _initialized = false;
  bool _isDesaturated = false;
};

}  // namespace tessera
