// Small general tools for chance, space, time, pictures, scenes and touches. Those for texts and
// numbers are in text/text_helpers.h. The game itself uses only `Random`.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/date_time.h"
#include "engine/core/math.h"
#include "engine/core/random.h"
#include "engine/scene/routine.h"

namespace engine {
class SceneObject;
class Texture;
struct PointerEvent;
}  // namespace engine

namespace tessera::helpers {

using engine::Vec2;
using engine::Vec2i;
using engine::Vec3;
using engine::Vec4;

inline float Random(float min, float max) { return engine::Entropy::Current().NextFloat(min, max); }
// Never `max`.
inline int Random(int min, int max) { return engine::Entropy::Current().Next(min, max); }

inline Vec3 to_world_position(Vec2i cell, float z) { return {Vec2(cell), z}; }
// Halves go to the even cell.
Vec2i to_grid_position(Vec2 point);
inline Vec2i to_grid_position(Vec3 point) { return to_grid_position(Vec2(point)); }
inline Vec3 to_vector3(Vec2 point, float z) { return {point, z}; }
inline Vec2 to_vector2(Vec3 point) { return point; }

// From `p0` to `p1`, with the slopes `m0` and `m1`.
template <class Point>
Point cubic_interpolation(Point p0, Point m0, Point p1, Point m1, float t) {
  const float t2 = t * t;
  const float t3 = t2 * t;
  return (2 * t3 - 3 * t2 + 1) * p0 + (t3 - 2 * t2 + t) * m0 + (3 * t2 - 2 * t3) * p1 +
         (t3 - t2) * m1;
}

// Of a quaternion (x, y, z, w).
Vec4 get_x_axis_rotation(Vec4 q);
Vec4 get_y_axis_rotation(Vec4 q);
Vec4 get_z_axis_rotation(Vec4 q);

// These four throw without a main camera.
Vec2 screen_to_world_2d(Vec2 point);
Vec2 screen_to_viewport_2d(Vec2 point);
Vec2 screen_world_bound_min();
Vec2 screen_world_bound_max();

// Since local midnight.
int get_time_in_ms();
// Seconds since 1970 and back.
engine::DateTime to_datetime(std::int64_t value);
std::int64_t to_long_in_seconds(engine::DateTime time);
inline std::int64_t to_long(engine::DateTime time) { return to_long_in_seconds(time); }

using Color32 = std::array<std::uint8_t, 4>;

// Rows run from the bottom up, and colours are premultiplied as the texture holds them.
template <class Pixel>
struct texture_pixels {
  std::vector<Pixel> pixels;
  int width = 0;
  int height = 0;
};

// A missing picture gives nothing.
std::shared_ptr<engine::Texture> load_texture_2d(std::string_view name);
std::optional<texture_pixels<engine::Color>> load_texture_pixels(const engine::Texture* picture);
std::optional<texture_pixels<engine::Color>> load_texture_pixels(std::string_view name);
std::optional<texture_pixels<Color32>> load_texture_pixels_color32(const engine::Texture* picture);
std::optional<texture_pixels<Color32>> load_texture_pixels_color32(std::string_view name);

// Of the first animator on the object with a clip of that name; -1 when there is none.
float get_animation_clip_length(const engine::SceneObject& animator, std::string_view name);

engine::Routine load_scene_async_and_wait(std::string path, bool additive);
engine::Routine unload_scene_async_and_wait(std::string name);

// These look at the first touch. The first asks whether it hits more than `n` UI elements.
bool is_pointer_over_ui_object(int n);
Vec3 get_pointer_position();
bool is_pointer_down();
bool is_pointer_up();
bool is_invalid_ui_pointer(const engine::PointerEvent& event);

}  // namespace tessera::helpers
