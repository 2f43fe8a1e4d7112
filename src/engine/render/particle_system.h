// Small sprites that fly, spin and fade. They live in their object's local space and units, so one
// system serves the world and the overlay alike. Needs the `FrameClock` and `Entropy`.
#pragma once

#include <vector>

#include "engine/core/random.h"
#include "engine/render/renderer.h"

namespace engine {

class ParticleSystem : public Renderer {
 public:
  // A range is [lowest, highest] or one number; each particle draws its own value from it.
  struct Settings {
    void Fields(FieldList& field);

    // Without one, particles are plain squares.
    Asset<Sprite> sprite;

    // `burst` particles come at the start, then `rate` a second for `duration` seconds.
    int burst = 0;
    float rate = 0;
    float duration = 1;
    bool loop = false;
    bool playOnEnable = true;
    int maxParticles = 256;

    // Particles start anywhere in a box of this size, plus `radius` along their direction.
    Vec2 area{0};
    Vec2 radius{0};
    // Degrees, anticlockwise from the right.
    Vec2 direction{0, 360};
    Vec2 speed{1};
    Vec2 gravity{0};
    // How quickly speed dies away: it falls by a factor of e every 1 / `drag` seconds.
    float drag = 0;
    Vec2 lifetime{1};
    // The width; the height follows the sprite's shape.
    Vec2 size{1};
    Vec2 rotation{0};
    // Degrees a second.
    Vec2 spin{0};
    // Each particle takes one of these.
    std::vector<Color> colors;

    // Factors, spread evenly from birth to death.
    std::vector<float> sizeOverLife;
    std::vector<Color> colorOverLife;
  };

  // Starts afresh, or carries on when paused.
  void Play(bool withChildren = true);
  // Holds the particles still, until `Play`; only `Simulate` moves them.
  void Pause(bool withChildren = true);
  // Moves time on, without restarting.
  void Simulate(float seconds, bool withChildren = true);

  bool isPaused() const { return _paused; }
  int particleCount() const { return static_cast<int>(_particles.size()); }

  void Draw(DrawList& list) override;
  void Fields(FieldList& field) override;

  Settings settings;

 private:
  struct Particle {
    Vec2 position;
    Vec2 velocity;
    float lifetime;
    float size;
    float rotation;
    float spin;
    Color color;
    float age = 0;
  };

  void OnEnable() override;
  void OnDisable() override;
  void Update() override;

  template <class Call>
  void ForEachSystem(bool withChildren, Call call);
  void Restart();
  void Advance(float seconds);
  void Emit(int count);
  float Pick(Vec2 range) { return _random.NextFloat(range.x, range.y); }

  std::vector<Particle> _particles;
  Random _random{0};
  float _time = 0;
  // The part of a particle that the rate has not emitted yet.
  float _owed = 0;
  bool _emitting = false;
  bool _paused = false;
};

}  // namespace engine
