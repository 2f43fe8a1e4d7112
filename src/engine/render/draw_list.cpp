/*
 * Turns quads from a renderer's local space into vertices in target pixels, grouped into batches
 * of equal texture, shader, uniforms and clip. `Reset` starts a picture, `Begin` sets the style
 * for the quads that follow, and a visible quad joins the last batch or opens a new one. Earlier
 * batches are not considered, which preserves the drawing order. Uniforms are recorded when a
 * style's first visible quad needs them, so a renderer that shows nothing adds nothing.
 */
#include "engine/render/draw_list.h"

#include <algorithm>

#include "engine/render/bitmap.h"

namespace engine {
namespace {

// The elements from `first` to the list's present end. Being indices, runs stay valid when the
// list reallocates.
template <class T>
Drawing::Run RunFrom(std::size_t first, const std::vector<T>& list) {
  return {static_cast<std::uint32_t>(first), static_cast<std::uint32_t>(list.size() - first)};
}

std::array<std::uint8_t, 4> Premultiplied(Color color, float groupAlpha) {
  // An alpha of 0.5 in a group of 0.5 gives 0.25, so full red becomes 64, as does the alpha byte.
  const float alpha = std::min(color.a * groupAlpha, 1.f);
  return {ToByte(color.r * alpha), ToByte(color.g * alpha), ToByte(color.b * alpha), ToByte(alpha)};
}

}  // namespace

Rect Drawing::Bounds(std::span<const Vertex> vertices) {
  // Starts at a real vertex, since an empty box at the origin would stretch the bounds to there.
  Rect bounds{vertices.front().pixel, vertices.front().pixel};
  for (const Vertex& vertex : vertices) bounds = bounds.Union({vertex.pixel, vertex.pixel});
  return bounds;
}

void DrawList::Reset(Vec2i size, Color clearColor, const PropertyBlock* globals) {
  _drawing.size = size;
  _drawing.clearColor = clearColor;
  _drawing.batches.clear();
  _drawing.vertices.clear();
  _drawing.uniforms.clear();
  _drawing.numbers.clear();
  // Borrowed until the next `Reset`, so the block must live that long.
  _globals = globals;
  // Comes after the size is set, because the default clip is made from it.
  Begin({});
}

void DrawList::Begin(const Style& style) {
  _style = style;
  // Forgets the previous style's run, so that the next visible quad records its own.
  _uniforms.reset();
  _clip = {Vec2(0), Vec2(_drawing.size)};
  if (style.clip) {
    // Whole pixels, and never beyond the target.
    _clip = _clip.Intersection({glm::round(style.clip->min), glm::round(style.clip->max)});
  }
}

void DrawList::Quad(const Texture* texture, const Rect& rect, Color color, const Rect& uv) {
  Quad(texture, {{{rect.min, uv.min, color},
                  {{rect.max.x, rect.min.y}, {uv.max.x, uv.min.y}, color},
                  {rect.max, uv.max, color},
                  {{rect.min.x, rect.max.y}, {uv.min.x, uv.max.y}, color}}});
}

void DrawList::Quad(const Texture* texture, const std::array<Corner, 4>& corners) {
  std::array<Drawing::Vertex, Drawing::kQuadVertices> vertices;
  bool transparent = true;
  for (std::size_t i = 0; i < corners.size(); ++i) {
    const Corner& corner = corners[i];
    const Vec2 pixel = _style.toPixels.Apply(corner.position);
    vertices[i] = {pixel, corner.uv, corner.position, Premultiplied(corner.color, _style.alpha)};
    // One corner that shows is enough to keep the quad, as the colour blends between corners.
    transparent = transparent && vertices[i].color.back() == 0;
  }
  // Written as a negation, the test also drops a quad whose area is not a number.
  if (transparent || !(Drawing::Bounds(vertices).Intersection(_clip).area() > 0)) return;
  // The batch comes first: a new one starts its run at the present end of the vertices, which must
  // be where this quad goes.
  BatchFor(texture).vertices.count += Drawing::kQuadVertices;
  _drawing.vertices.insert(_drawing.vertices.end(), vertices.begin(), vertices.end());
}

void DrawList::NineSlice(const Sprite& sprite, const Rect& rect, Color color, float borderScale,
                         bool fillCenter) {
  const Vec2 low{sprite.border.x, sprite.border.y};
  const Vec2 high{sprite.border.z, sprite.border.w};
  float scale = borderScale;
  // One scale serves both axes, so corners keep their shape. Borders of 10 and 10 in a width of 10
  // halve it, leaving 5 each; a negative size counts as 0.
  for (int axis = 0; axis < 2; ++axis) {
    const float both = low[axis] + high[axis];
    if (both > 0) scale = std::min(scale, std::max(rect.size()[axis], 0.f) / both);
  }
  const std::array at{rect.min, rect.min + low * scale, rect.max - high * scale, rect.max};
  // These stay unscaled, as a shrunken border still shows all of its texture: 8 pixels of 32 end
  // at 0.25.
  const std::array uv{Vec2(0), low / sprite.pixelSize(), 1.f - high / sprite.pixelSize(), Vec2(1)};
  for (std::size_t y = 0; y < 3; ++y) {
    for (std::size_t x = 0; x < 3; ++x) {
      if (x == 1 && y == 1 && !fillCenter) continue;
      const Rect cell{{at[x].x, at[y].y}, {at[x + 1].x, at[y + 1].y}};
      // Without a border, only the centre cell has any size.
      if (cell.width() <= 0 || cell.height() <= 0) continue;
      Quad(sprite.texture.get(), cell, color, {{uv[x].x, uv[y].y}, {uv[x + 1].x, uv[y + 1].y}});
    }
  }
}

// Returns the batch for the next quad; a new one has an empty vertex run, which the caller
// extends. The reference holds only until another batch is added.
Drawing::Batch& DrawList::BatchFor(const Texture* texture) {
  // Must be known before the comparison below.
  if (!_uniforms) _uniforms = RecordUniforms();
  const Shader* shader = _style.material ? _style.material->shader.get() : nullptr;
  if (!_drawing.batches.empty()) {
    Drawing::Batch& last = _drawing.batches.back();
    if (last.texture.texture.get() == texture && last.shader.get() == shader &&
        last.uniforms == *_uniforms && last.clip == _clip) {
      return last;
    }
  }
  const Drawing::Run vertices = RunFrom(_drawing.vertices.size(), _drawing.vertices);
  return _drawing.batches.emplace_back(
      Drawing::Batch{shader, *_uniforms, texture, _clip, vertices});
}

// Records globals, then the material's properties, then the renderer's own, since a later entry
// overrides an earlier one with the same id. Globals are left out when there is no material.
Drawing::Run DrawList::RecordUniforms() {
  const std::size_t firstUniform = _drawing.uniforms.size();
  const std::size_t firstNumber = _drawing.numbers.size();
  if (_style.material) {
    Record(_globals);
    Record(&_style.material->properties);
  }
  Record(_style.properties);
  const Drawing::Run recorded = RunFrom(firstUniform, _drawing.uniforms);
  // The candidates have to be written before they can be compared with the last batch's.
  if (_drawing.batches.empty() || !SameUniforms(recorded, _drawing.batches.back().uniforms)) {
    return recorded;
  }
  // Sharing the previous run is what lets two renderers fall into one batch.
  _drawing.uniforms.erase(_drawing.uniforms.begin() + recorded.first, _drawing.uniforms.end());
  // The numbers just recorded are the tail of the list, so this removes them and nothing else.
  _drawing.numbers.resize(firstNumber);
  return _drawing.batches.back().uniforms;
}

void DrawList::Record(const PropertyBlock* block) {
  if (!block) return;
  for (const auto& [id, numbers, texture] : block->all()) {
    const std::size_t first = _drawing.numbers.size();
    _drawing.numbers.insert(_drawing.numbers.end(), numbers.begin(), numbers.end());
    _drawing.uniforms.push_back({id, RunFrom(first, _drawing.numbers), texture.get()});
  }
}

// Compares contents, because equal uniforms recorded twice lie in different places. Order matters,
// and so does the texture's version: changing a texture between two quads keeps them apart.
bool DrawList::SameUniforms(Drawing::Run a, Drawing::Run b) const {
  const auto same = [this](const Drawing::Uniform& x, const Drawing::Uniform& y) {
    return x.id == y.id && x.texture == y.texture &&
           std::ranges::equal(x.numbers.Of(_drawing.numbers), y.numbers.Of(_drawing.numbers));
  };
  return std::ranges::equal(a.Of(_drawing.uniforms), b.Of(_drawing.uniforms), same);
}

}  // namespace engine
