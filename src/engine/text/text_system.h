// What all texts share. The host owns it; texts can be laid out without it, but not drawn.
#pragma once

#include <optional>

#include "engine/core/event.h"
#include "engine/core/service.h"
#include "engine/text/glyph_atlas.h"

namespace engine {

class Text;

class TextSystem : public Service<TextSystem> {
 public:
  GlyphAtlas& atlas() {
    if (!_atlas) _atlas.emplace(Font::Default());
    return *_atlas;
  }

  Event<Text&> textChanged;

 private:
  std::optional<GlyphAtlas> _atlas;
};

}  // namespace engine
