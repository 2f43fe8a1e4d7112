/*
 * Draws batches of textured quads into textures on OpenGL ES 3.0 and copies the result to the
 * window. Draw attaches the target's GL copy to one shared framebuffer, uploads the vertices, then
 * sets up a program and issues an indexed draw call for each visible batch. Textures and programs
 * get their GL counterparts on first use through two caches, and ReleaseOrphans advances the frame
 * count by which unused copies age. The constructor binds the vertex array and buffers and sets
 * the blending once, and later calls rely on that state still standing.
 */
#include "engine/render/gl/gl_device.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <optional>

#ifdef __GLIBC__
#include <malloc.h>
#endif
#include <stdexcept>

#include "engine/core/log.h"
#include "engine/render/gl/gl_object.h"
#include "engine/render/gl/gl_program.h"

namespace engine {
namespace {

constexpr PropertyId kMainTexture = "_MainTex";
// Two triangles that share the diagonal from corner 0 to corner 2. UploadVertices repeats them
// with an offset, so with four corners to a quad the second one becomes 4, 5, 6, 4, 6, 7.
constexpr std::array<GLuint, 6> kQuadIndices{0, 1, 2, 0, 2, 3};
// A copy that no frame has used for this many is dropped, if it can be made again: a screen left
// behind should not hold its pictures in the driver. They are looked for once every so many frames.
constexpr std::uint64_t kUnusedFrames = 180;
constexpr std::uint64_t kFramesBetweenSweeps = 30;

using Vertex = Drawing::Vertex;

// GL takes an offset into the bound buffer in the place of a pointer.
const void* BufferOffset(std::size_t bytes) {
  return reinterpret_cast<const void*>(bytes);  // NOLINT(performance-no-int-to-ptr)
}

// Serves for counts and for start positions alike. With four corners to a quad, 8 vertices are 2
// quads and 12 indices; the division comes first, so a vertex count that is not whole quads loses
// its remainder.
std::size_t IndexCount(std::size_t vertices) {
  return vertices / Drawing::kQuadVertices * kQuadIndices.size();
}

// The blending works on premultiplied colours, so half-transparent red (1, 0, 0, 0.5) is cleared
// as (0.5, 0, 0, 0.5). The scissor limits a clear: Draw wipes just its area, while Show, with the
// test off, wipes the whole window.
void Clear(Color color) {
  glClearColor(color.r * color.a, color.g * color.a, color.b * color.a, color.a);
  glClear(GL_COLOR_BUFFER_BIT);
}

void Scissor(const Rect& rect) {
  const Vec2i corner = rect.min;
  const Vec2i size = rect.size();
  glScissor(corner.x, corner.y, size.x, size.y);
}

Bitmap ReadPixels(Vec2i origin, Vec2i size) {
  Bitmap bitmap(size);
  glReadPixels(origin.x, origin.y, size.x, size.y, GL_RGBA, GL_UNSIGNED_BYTE, bitmap.bytes.data());
  return bitmap;
}

void SetSampling(const Texture& texture) {
  const auto set = [](GLenum name, GLint value) { glTexParameteri(GL_TEXTURE_2D, name, value); };
  const GLint magnify = texture.filter() == Filter::Nearest ? GL_NEAREST : GL_LINEAR;
  set(GL_TEXTURE_MAG_FILTER, magnify);
  // Blending two levels would double the work of a software renderer.
  set(GL_TEXTURE_MIN_FILTER,
      texture.filter() == Filter::Smooth ? GL_LINEAR_MIPMAP_NEAREST : magnify);
  set(GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
  set(GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
  // The single channel is stored as red. Reading it for the other three as well gives a shader (a,
  // a, a, a), which is premultiplied white.
  if (texture.format() == PixelFormat::Alpha) {
    for (const GLenum channel : {GL_TEXTURE_SWIZZLE_G, GL_TEXTURE_SWIZZLE_B, GL_TEXTURE_SWIZZLE_A})
      set(channel, GL_RED);
  }
}

// The next mip level: each texel averages the two by two below it, as far as they exist. The
// texels are premultiplied, so the colour of a hole does not bleed into its neighbours.
std::vector<std::uint8_t> HalveLevel(std::span<const std::uint8_t> pixels, Vec2i size, int channels,
                                     Vec2i half) {
  std::vector<std::uint8_t> halved(static_cast<std::size_t>(half.x * half.y * channels));
  for (int y = 0; y < half.y; ++y) {
    // The clamp matters for a side of 1, where row 0 counts twice and the sum still has four
    // parts. A side of 3 halves to 1 and leaves its last row out.
    const std::array rows{2 * y, std::min(2 * y + 1, size.y - 1)};
    for (int x = 0; x < half.x; ++x) {
      const std::array columns{2 * x, std::min(2 * x + 1, size.x - 1)};
      for (int channel = 0; channel < channels; ++channel) {
        int sum = 0;
        for (const int row : rows) {
          for (const int column : columns)
            sum += pixels[(row * size.x + column) * channels + channel];
        }
        // Adding 2 rounds to the nearest: 255, 255, 0 and 0 sum to 510, and 512 / 4 is 128 rather
        // than 127.
        halved[(y * half.x + x) * channels + channel] = static_cast<std::uint8_t>((sum + 2) / 4);
      }
    }
  }
  return halved;
}

// Into the bound texture. One that cannot be decoded is left transparent. The mip levels are made
// here rather than by the driver, which on a software renderer compiles a shader of its own for it.
void Upload(const Texture& texture) {
  const bool single = texture.format() == PixelFormat::Alpha;
  const int channels = single ? 1 : Bitmap::kChannels;
  std::vector<std::uint8_t> scratch;
  std::span<const std::uint8_t> pixels;
  Guarded("decoding a picture", [&] { pixels = texture.Pixels(scratch); });
  // Zeros of the full size still give the texture its storage, which a render target needs before
  // it can be attached.
  if (pixels.empty()) {
    scratch.assign(static_cast<std::size_t>(texture.width()) * texture.height() * channels, 0);
    pixels = scratch;
  }
  const auto level = [&](int index, Vec2i size, std::span<const std::uint8_t> bytes) {
    glTexImage2D(GL_TEXTURE_2D, index, single ? GL_R8 : GL_RGBA8, size.x, size.y, 0,
                 single ? GL_RED : GL_RGBA, GL_UNSIGNED_BYTE, bytes.data());
  };
  level(0, texture.size(), pixels);
  if (texture.filter() != Filter::Smooth) return;
  std::vector<std::uint8_t> below;
  Vec2i size = texture.size();
  // Sampling with mip levels needs the chain down to 1 by 1: 8 by 2 is followed by 4 by 1, 2 by 1
  // and 1 by 1. The swap keeps the old bytes alive until `pixels` points at the new ones.
  for (int index = 1; size != Vec2i(1); ++index) {
    const Vec2i half = glm::max(size / 2, Vec2i(1));
    below = HalveLevel(pixels, size, channels, half);
    std::swap(scratch, below);
    pixels = scratch;
    size = half;
    level(index, size, pixels);
  }
}

// The driver's copies are large, and the allocator would keep the pages they leave in the middle of
// its heap.
void ReturnFreedMemory() {
#ifdef __GLIBC__
  malloc_trim(0);
#endif
}

// Searches from the back, so of two values with the same id the later one wins. The pointer leads
// into the caller's span.
const Drawing::Uniform* FindLast(std::span<const Drawing::Uniform> uniforms, PropertyId id) {
  const auto found =
      std::ranges::find(uniforms.rbegin(), uniforms.rend(), id, &Drawing::Uniform::id);
  return found == uniforms.rend() ? nullptr : &*found;
}

GlProgram CompileSpriteProgram() {
  const Asset<Shader> shader = Resources::Current().Load<Shader>("sprite");
  if (!shader) throw std::runtime_error("The asset shaders/sprite.frag is missing");
  return GlProgram(*shader);
}

class GlDevice final : public Device {
 public:
  GlDevice() {
    _white.Write({0, 0}, {1, 1}, std::array<std::uint8_t, 4>{255, 255, 255, 255});
    // Rows are uploaded without padding. With GL's default of 4, a one-channel picture 3 texels
    // wide would be misread, as its rows are 3 bytes long.
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glDisable(GL_DITHER);
    glEnable(GL_BLEND);
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    DescribeVertices();
  }

  // The viewport spans the whole drawing while the scissor holds the clear and the batches to
  // `area`, so pixels outside it keep what was there before. The test is switched off afterwards
  // because it would also cut the clear and the blit in Show.
  void Draw(const Drawing& drawing, const Texture& target, const Rect& area) override {
    Target(target);
    glViewport(0, 0, drawing.size.x, drawing.size.y);
    glEnable(GL_SCISSOR_TEST);
    Scissor(area);
    Clear(drawing.clearColor);
    UploadVertices(drawing.vertices);
    for (const Drawing::Batch& batch : drawing.batches) DrawBatch(drawing, batch, area);
    glDisable(GL_SCISSOR_TEST);
    // The batches drew into level 0 alone, so the smaller levels are made anew from it. The target
    // is bound again because Shade may have bound other textures since.
    if (target.filter() == Filter::Smooth) {
      Bind(target);
      glGenerateMipmap(GL_TEXTURE_2D);
    }
  }

  // Target binds the framebuffer for both reading and drawing. Moving the drawing side to 0, the
  // window, leaves the picture as the source of an unscaled copy.
  void Show(const Texture& picture, Vec2i origin, Color barColor) override {
    Target(picture);
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, 0);
    Clear(barColor);
    const Vec2i end = origin + picture.size();
    glBlitFramebuffer(0, 0, picture.width(), picture.height(), origin.x, origin.y, end.x, end.y,
                      GL_COLOR_BUFFER_BIT, GL_NEAREST);
  }

  Bitmap ReadWindow(Vec2i origin, Vec2i size) override {
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    return ReadPixels(origin, size);
  }

  // Target marks the copy as not reloadable, so reading a texture also exempts its copy from
  // DropUnused.
  Bitmap ReadTexture(const Texture& texture) override {
    Target(texture);
    return ReadPixels({0, 0}, texture.size());
  }

  void ReleaseOrphans() override {
    // Counted before the early return below, so that copies go on ageing while no asset ends.
    if (++_frames % kFramesBetweenSweeps == 0) DropUnused();
    // While nothing has ended there is nothing to look for.
    if (Tracked::endedLifetimes() == _sweptAt) return;
    _sweptAt = Tracked::endedLifetimes();
    _textures.DropOrphans();
    _programs.DropOrphans();
  }

 private:
  struct GlTexture {
    GlObject name = GlObject::Make<glGenTextures, glDeleteTextures>();
    // Empty until the first upload. An empty value equals no write count, so Bind always fills a
    // new entry.
    std::optional<std::uint32_t> uploadedWrites;
    std::uint64_t lastUsed = 0;
    // Whether its pixels are all on the processor's side, which a render target's are not.
    bool reloadable = true;
  };

  // A copy last used in frame 120 survives the sweep at 300, as 120 + 180 is not below 300, and
  // goes at 330. Bind makes it again if it is needed later.
  void DropUnused() {
    const std::size_t dropped = _textures.DropIf([&](const GlTexture& copy) {
      return copy.reloadable && copy.lastUsed + kUnusedFrames < _frames;
    });
    if (dropped > 0) ReturnFreedMemory();
  }

  // The vertex array is bound first because it records the index buffer, and for each attribute
  // the vertex buffer bound at that moment. Locations 0 to 3 follow the order of the calls, which
  // the vertex shader's inputs must match.
  void DescribeVertices() {
    glBindVertexArray(_vertexArray);
    glBindBuffer(GL_ARRAY_BUFFER, _vertices);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, _indices);
    GLuint location = 0;
    const auto attribute = [&](GLint size, GLenum type, std::size_t offset) {
      glEnableVertexAttribArray(location);
      // Bytes are normalised, so a colour byte of 255 reaches the shader as 1.0.
      glVertexAttribPointer(location++, size, type, type != GL_FLOAT, sizeof(Vertex),
                            BufferOffset(offset));
    };
    attribute(2, GL_FLOAT, offsetof(Vertex, pixel));
    attribute(2, GL_FLOAT, offsetof(Vertex, uv));
    attribute(2, GL_FLOAT, offsetof(Vertex, local));
    attribute(4, GL_UNSIGNED_BYTE, offsetof(Vertex, color));
  }

  void UploadVertices(const std::vector<Vertex>& vertices) {
    glBufferData(GL_ARRAY_BUFFER, std::ssize(vertices) * sizeof(Vertex), vertices.data(),
                 GL_STREAM_DRAW);
    // The index pattern does not depend on the frame, so it is rebuilt only when there are more
    // vertices than it covers. Doubling spares slow growth a rebuild each time: 100 vertices build
    // indices for 200, and later frames of up to 200 upload none.
    if (vertices.size() <= _indexedVertices) return;
    _indexedVertices = 2 * vertices.size();
    std::vector<GLuint> indices;
    for (GLuint first = 0; first < _indexedVertices; first += Drawing::kQuadVertices) {
      for (const GLuint corner : kQuadIndices) indices.push_back(first + corner);
    }
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, std::ssize(indices) * sizeof(GLuint), indices.data(),
                 GL_STATIC_DRAW);
  }

  // Binds to whichever unit is active, so a caller that feeds a sampler must choose the unit
  // first. Sampling and pixels are set again only when the write count has moved since the last
  // upload.
  GLuint Bind(const Texture& texture) {
    GlTexture& copy = _textures.Of(texture, [] { return GlTexture{}; });
    glBindTexture(GL_TEXTURE_2D, copy.name);
    copy.lastUsed = _frames;
    // Once false, this stays false for as long as the entry lives.
    copy.reloadable = copy.reloadable && texture.version() == texture.writes();
    if (copy.uploadedWrites != texture.writes()) {
      SetSampling(texture);
      Upload(texture);
      copy.uploadedWrites = texture.writes();
    }
    return copy.name;
  }

  // Bind comes first, so that storage exists and newly written pixels are uploaded before level 0
  // is attached.
  void Target(const Texture& texture) {
    const GLuint name = Bind(texture);
    _textures.Of(texture, [] { return GlTexture{}; }).reloadable = false;
    glBindFramebuffer(GL_FRAMEBUFFER, _framebuffer);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, name, 0);
  }

  // A shader that does not compile is reported once, and its quads are drawn as plain sprites.
  const GlProgram& ProgramOf(const Shader* shader) {
    if (!shader) return _spriteProgram;
    // An empty result is cached as well, which keeps a shader that failed from being compiled
    // again for each batch.
    const auto& program = _programs.Of(*shader, [shader] {
      std::optional<GlProgram> compiled;
      Guarded("compiling a shader", [&] { compiled.emplace(*shader); });
      return compiled;
    });
    return program ? *program : _spriteProgram;
  }

  void DrawBatch(const Drawing& drawing, const Drawing::Batch& batch, const Rect& area) {
    const Rect clip = batch.clip.Intersection(area);
    // Quads that miss the clipped area would change no pixel, so the batch is skipped before a
    // program or texture is touched for it.
    if (clip.Intersection(Drawing::Bounds(batch.vertices.Of(drawing.vertices))).area() == 0) return;
    Shade(drawing, batch);
    Scissor(clip);
    // The index buffer lists quads in vertex order, so a vertex range maps straight to an index
    // range. With four corners to a quad, a batch from vertex 8 starts at index 12, which is byte
    // 48.
    glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(IndexCount(batch.vertices.count)),
                   GL_UNSIGNED_INT,
                   BufferOffset(IndexCount(batch.vertices.first) * sizeof(GLuint)));
  }

  // Sets every uniform, so that nothing lingers from the batch before.
  void Shade(const Drawing& drawing, const Drawing::Batch& batch) {
    const GlProgram& program = ProgramOf(batch.shader.get());
    const auto uniforms = batch.uniforms.Of(drawing.uniforms);
    program.Use(drawing.size);
    for (const GlProgram::Variable& variable : program.variables()) {
      const Drawing::Uniform* uniform = FindLast(uniforms, variable.id);
      variable.Set(uniform ? uniform->numbers.Of(drawing.numbers) : std::span<const float>());
    }
    for (const auto& [id, unit] : program.samplers()) {
      // For the main texture the batch's own picture goes before a uniform of that id. Where
      // neither gives a texture, white is bound, which leaves a colour multiplied by it unchanged.
      const Texture* texture = id == kMainTexture ? batch.texture.texture.get() : nullptr;
      if (const Drawing::Uniform* uniform = FindLast(uniforms, id); uniform && !texture) {
        texture = uniform->texture.texture.get();
      }
      glActiveTexture(unit);
      Bind(texture ? *texture : _white);
    }
  }

  // ProgramOf falls back on this one without a further check, so a failure to build it fails the
  // construction of the device.
  GlProgram _spriteProgram = CompileSpriteProgram();
  GlObject _vertexArray = GlObject::Make<glGenVertexArrays, glDeleteVertexArrays>();
  GlObject _vertices = GlObject::Make<glGenBuffers, glDeleteBuffers>();
  GlObject _indices = GlObject::Make<glGenBuffers, glDeleteBuffers>();
  GlObject _framebuffer = GlObject::Make<glGenFramebuffers, glDeleteFramebuffers>();
  // How many vertices the index buffer covers, which may be more than the last drawing had.
  std::size_t _indexedVertices = 0;
  std::uint64_t _sweptAt = 0;
  // Calls of ReleaseOrphans so far, the clock that `lastUsed` is measured against.
  std::uint64_t _frames = 0;
  Texture _white{{1, 1}};
  GlCache<GlTexture> _textures;
  GlCache<std::optional<GlProgram>> _programs;
};

}  // namespace

std::unique_ptr<Device> CreateGlDevice() { return std::make_unique<GlDevice>(); }

}  // namespace engine
