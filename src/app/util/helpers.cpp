/*
 * Answers small questions about the world by asking the engine's current camera, clock, resources
 * and input, and keeps no state of its own. The screen functions share one lookup of the main
 * camera, and the touch functions share one lookup of the first touch. Pictures are read as bytes
 * first, and the float version and the two that take a name build on that.
 */
#include "app/util/helpers.h"

#include <cmath>

#include "engine/animation/animator.h"
#include "engine/core/wall_clock.h"
#include "engine/render/camera.h"
#include "engine/render/screen.h"
#include "engine/scene/scene_loading.h"
#include "engine/ui/event_system.h"
#include "engine/ui/input.h"

namespace tessera::helpers {

using namespace engine;

namespace {

Vec4 AxisRotation(Vec4 q, int axis) {
  Vec4 rotation(0, 0, 0, q.w / std::hypot(q.w, q[axis]));
  rotation[axis] = q[axis];
  return rotation;
}

// Dereferencing through a `Handle` makes a missing camera throw, where a bare null pointer would
// be undefined behaviour.
const Camera& MainCamera() { return *Handle(Camera::Main()); }

const Touch* FirstTouch() {
  const auto touches = Input::Current().touches();
  return touches.empty() ? nullptr : &touches.front();
}

}  // namespace

// `lrint` follows the current rounding mode, by default to nearest even: 2.5 gives 2, 3.5 gives 4
// and -0.5 gives 0.
Vec2i to_grid_position(Vec2 point) { return {std::lrint(point.x), std::lrint(point.y)}; }

Vec4 get_x_axis_rotation(Vec4 q) { return AxisRotation(q, 0); }
Vec4 get_y_axis_rotation(Vec4 q) { return AxisRotation(q, 1); }
Vec4 get_z_axis_rotation(Vec4 q) { return AxisRotation(q, 2); }

Vec2 screen_to_world_2d(Vec2 point) { return MainCamera().ScreenToWorld(point); }
Vec2 screen_to_viewport_2d(Vec2 point) { return MainCamera().ScreenToViewport(point); }
Vec2 screen_world_bound_min() { return screen_to_world_2d(Vec2(0)); }
Vec2 screen_world_bound_max() { return screen_to_world_2d(Screen::Current().size()); }

// Fits an `int`, as a day has 86,400,000 milliseconds. The count restarts at midnight, so a
// difference taken across it is negative.
int get_time_in_ms() {
  return static_cast<int>(WallClock::Current().localNow().timeOfDay().totalMilliseconds());
}

DateTime to_datetime(std::int64_t value) {
  return DateTime::UnixEpoch() + TimeSpan::FromSeconds(static_cast<double>(value));
}

// Rounds to the nearest second instead of cutting off: 10.6 seconds after the epoch give 11.
std::int64_t to_long_in_seconds(DateTime time) {
  return std::llrint((time - DateTime::UnixEpoch()).totalSeconds());
}

Asset<Texture> load_texture_2d(std::string_view name) {
  return Resources::Current().Load<Texture>(name);
}

std::optional<texture_pixels<Color32>> load_texture_pixels_color32(const Texture* picture) {
  if (!picture) return std::nullopt;
  std::vector<std::uint8_t> scratch;
  const std::span<const std::uint8_t> bytes = picture->Pixels(scratch);
  const std::size_t repeats = picture->format() == PixelFormat::Alpha ? 4 : 1;

  std::vector<Color32> pixels(static_cast<std::size_t>(picture->width()) * picture->height());
  // An alpha texture has one byte a pixel, repeated in all four channels: byte 5 serves `i` from
  // 20 to 23, which is all of pixel 5. Otherwise byte 6 goes to channel 2 of pixel 1. The bytes
  // must not cover more than width times height pixels, or the write runs past the vector.
  for (std::size_t i = 0; i < bytes.size() * repeats; ++i)
    pixels[i / 4][i % 4] = bytes[i / repeats];
  return {{std::move(pixels), picture->width(), picture->height()}};
}

std::optional<texture_pixels<Color>> load_texture_pixels(const Texture* picture) {
  const auto bytes = load_texture_pixels_color32(picture);
  if (!bytes) return std::nullopt;
  std::vector<Color> pixels;
  for (const auto& [r, g, b, a] : bytes->pixels) {
    pixels.push_back({r / 255.f, g / 255.f, b / 255.f, a / 255.f});
  }
  return {{std::move(pixels), bytes->width, bytes->height}};
}

std::optional<texture_pixels<Color32>> load_texture_pixels_color32(std::string_view name) {
  return load_texture_pixels_color32(load_texture_2d(name).get());
}

std::optional<texture_pixels<Color>> load_texture_pixels(std::string_view name) {
  return load_texture_pixels(load_texture_2d(name).get());
}

float get_animation_clip_length(const SceneObject& animator, std::string_view name) {
  for (const auto& script : animator.scripts()) {
    const auto* clip = dynamic_cast<const Animator*>(script.get());
    if (clip && clip->clipName == name) return clip->length();
  }
  return -1;
}

Routine load_scene_async_and_wait(std::string path, bool additive) {
  return SceneLoading::Load(std::move(path), additive);
}

Routine unload_scene_async_and_wait(std::string name) {
  return SceneLoading::Unload(std::move(name));
}

// `n` is the number of hits to overlook: with 1, a single hit gives false and two give true.
// Without a touch the answer is false whatever `n` is.
bool is_pointer_over_ui_object(int n) {
  if (!FirstTouch()) return false;
  std::vector<RaycastHit> hits;
  EventSystem::Current().Raycast(FirstTouch()->position, hits);
  return std::ssize(hits) > n;
}

Vec3 get_pointer_position() { return FirstTouch() ? Vec3(FirstTouch()->position, 0) : Vec3(0); }
bool is_pointer_down() { return FirstTouch() && FirstTouch()->phase == TouchPhase::Began; }
bool is_pointer_up() { return FirstTouch() && FirstTouch()->phase == TouchPhase::Ended; }
bool is_invalid_ui_pointer(const PointerEvent& event) { return event.pointerId > 0; }

}  // namespace tessera::helpers
