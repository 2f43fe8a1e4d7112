// What one frame, or one render into a texture, consists of: quads in the pixels of the target,
// grouped into batches. Renderers fill it; it needs no device, and reusing one allocates nothing.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <vector>

#include "engine/core/handle.h"
#include "engine/core/math.h"
#include "engine/render/material.h"
#include "engine/render/texture.h"

namespace engine {

inline const Rect kWholeTexture{{0, 0}, {1, 1}};

// The finished picture, as plain values.
struct Drawing {
  static constexpr std::uint32_t kQuadVertices = 4;

  struct Vertex {
    Vec2 pixel;
    Vec2 uv;
    Vec2 local;
    // Premultiplied.
    std::array<std::uint8_t, 4> color;
  };

  struct TextureUse {
    TextureUse(const Texture* used = nullptr)
        : texture(used), version(used ? used->version() : 0) {}

    Handle<const Texture> texture;
    std::uint32_t version;

    friend bool operator==(const TextureUse& a, const TextureUse& b) {
      return a.texture.lifetime() == b.texture.lifetime() && a.version == b.version;
    }
  };

  // A run of elements in one of the lists below.
  struct Run {
    std::uint32_t first = 0;
    std::uint32_t count = 0;

    template <class T>
    std::span<const T> Of(const std::vector<T>& list) const {
      return std::span(list).subspan(first, count);
    }

    friend bool operator==(Run, Run) = default;
  };

  struct Uniform {
    PropertyId id;
    Run numbers;
    TextureUse texture;
  };

  struct Batch {
    // Empty for the plain sprite shader.
    Handle<const Shader> shader;
    // Where an id occurs twice, the later one holds.
    Run uniforms;
    TextureUse texture;
    Rect clip;
    Run vertices;
  };

  // In pixels. There must be a vertex.
  static Rect Bounds(std::span<const Vertex> vertices);

  Vec2i size{0};
  Color clearColor;
  std::vector<Batch> batches;
  std::vector<Vertex> vertices;
  std::vector<Uniform> uniforms;
  std::vector<float> numbers;
};

class DrawList {
 public:
  struct Corner {
    Vec2 position;
    Vec2 uv;
    Color color;
  };

  // How the quads of one renderer are placed and shaded. The properties are borrowed until the next
  // `Begin`.
  struct Style {
    Affine toPixels;
    float alpha = 1;
    // In pixels of the target.
    std::optional<Rect> clip;
    const Material* material = nullptr;
    const PropertyBlock* properties = nullptr;
  };

  void Reset(Vec2i size, Color clearColor, const PropertyBlock* globals = nullptr);
  void Begin(const Style& style);

  // Quads are given in the renderer's local space; without a texture they are plain colour. Those
  // that cannot be seen are dropped.
  void Quad(const Texture* texture, const Rect& rect, Color color, const Rect& uv = kWholeTexture);
  // The corners go round the quad.
  void Quad(const Texture* texture, const std::array<Corner, 4>& corners);
  // Stretches all but the sprite's border, one pixel of which is `borderScale` units wide. A border
  // too large for `rect` shrinks evenly.
  void NineSlice(const Sprite& sprite, const Rect& rect, Color color, float borderScale = 1,
                 bool fillCenter = true);

  // From the renderer's local space to pixels of the target, for whatever must be crisp.
  const Affine& toPixels() const { return _style.toPixels; }
  float pixelsPerUnit() const { return glm::length(_style.toPixels.yAxis); }

  const Drawing& drawing() const { return _drawing; }

 private:
  Drawing::Batch& BatchFor(const Texture* texture);
  Drawing::Run RecordUniforms();
  void Record(const PropertyBlock* block);
  bool SameUniforms(Drawing::Run a, Drawing::Run b) const;

  Drawing _drawing;
  const PropertyBlock* _globals = nullptr;
  Style _style;
  Rect _clip;
  // Those of `_style`, once a quad has needed them.
  std::optional<Drawing::Run> _uniforms;
};

}  // namespace engine
