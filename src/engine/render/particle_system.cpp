/*
 * Simulates an emitter of small quads and draws them. Restart reseeds the generator, resets the
 * clock and emits the burst; from then on Update hands each frame's time to Advance, which moves
 * the particles, drops the expired ones and emits new ones. Draw only reads the result. Play,
 * Pause and Simulate go through ForEachSystem, so they reach either this system alone or those
 * found among its object's children.
 */
#include "engine/render/particle_system.h"

#include <algorithm>
#include <cmath>

#include "engine/core/frame_clock.h"
#include "engine/scene/scene_object.h"

namespace engine {
namespace {

float Mix(float from, float to, float t) { return from + (to - from) * t; }

Color Mix(Color from, Color to, float t) {
  return {Mix(from.r, to.r, t), Mix(from.g, to.g, t), Mix(from.b, to.b, t), Mix(from.a, to.a, t)};
}

template <class T>
T OverLife(const std::vector<T>& keys, float progress, T neutral) {
  // The keys are spread evenly over progress 0 to 1: with three keys, progress 0.75 gives place
  // 1.5, halfway between keys 1 and 2. At progress 1 the place is the last index, so the upper key
  // is clamped to it. The lower key is not clamped, so progress must stay within 0 to 1.
  if (keys.empty()) return neutral;
  const float place = progress * static_cast<float>(keys.size() - 1);
  const auto before = static_cast<std::size_t>(place);
  return Mix(keys[before], keys[std::min(before + 1, keys.size() - 1)], glm::fract(place));
}

}  // namespace

REGISTER_SCRIPT(ParticleSystem);

void ParticleSystem::Settings::Fields(FieldList& field) {
  field("sprite", sprite);
  field("burst", burst);
  field("rate", rate);
  field("duration", duration);
  field("loop", loop);
  field("playOnEnable", playOnEnable);
  field("maxParticles", maxParticles);
  field("area", area);
  field("radius", radius);
  field("direction", direction);
  field("speed", speed);
  field("gravity", gravity);
  field("drag", drag);
  field("lifetime", lifetime);
  field("size", size);
  field("rotation", rotation);
  field("spin", spin);
  field("colors", colors);
  field("sizeOverLife", sizeOverLife);
  field("colorOverLife", colorOverLife);
}

void ParticleSystem::Fields(FieldList& field) {
  Renderer::Fields(field);
  settings.Fields(field);
}

template <class Call>
void ParticleSystem::ForEachSystem(bool withChildren, Call call) {
  if (!withChildren) return call(*this);
  for (const auto& system : object().GetAllInChildren<ParticleSystem>()) call(*system);
}

void ParticleSystem::Play(bool withChildren) {
  ForEachSystem(withChildren, [](ParticleSystem& system) {
    const bool underWay = system._emitting || !system._particles.empty();
    // The exchange lifts the pause and tells whether there was one. Only a paused system that
    // still emits or has particles carries on; one that was running or had finished starts again.
    if (!std::exchange(system._paused, false) || !underWay) system.Restart();
  });
}

void ParticleSystem::Pause(bool withChildren) {
  ForEachSystem(withChildren, [](ParticleSystem& system) { system._paused = true; });
}

void ParticleSystem::Simulate(float seconds, bool withChildren) {
  ForEachSystem(withChildren, [seconds](ParticleSystem& system) { system.Advance(seconds); });
}

void ParticleSystem::OnEnable() {
  if (settings.playOnEnable) Restart();
}

void ParticleSystem::OnDisable() {
  // With no particles and no emission nothing is under way, so a later Play restarts even a paused
  // system.
  _particles.clear();
  _emitting = false;
}

void ParticleSystem::Update() {
  if (!_paused) Advance(FrameClock::Current().deltaTime());
}

void ParticleSystem::Restart() {
  _random = Random(Entropy::Current().NextBits());
  // The old particles must go before the burst, because Emit counts the living ones against
  // `maxParticles`.
  _particles.clear();
  _time = 0;
  _owed = 0;
  _emitting = true;
  Emit(settings.burst);
}

void ParticleSystem::Advance(float seconds) {
  // Exponential decay slows by the same factor however time is cut into frames: with drag 2, one
  // step of 0.5 s and two of 0.25 s both leave about 0.37 of the speed.
  const float slowing = std::exp(-settings.drag * seconds);
  for (Particle& particle : _particles) {
    const Vec2 before = particle.velocity;
    particle.velocity = before * slowing + settings.gravity * seconds;
    // The mean of the old and new velocity is exact for constant gravity without drag: from rest
    // at -10, one second moves a particle by -5.
    particle.position += (before + particle.velocity) / 2.f * seconds;
    particle.rotation += particle.spin * seconds;
    particle.age += seconds;
  }
  // Expired particles leave before new ones are emitted, which makes room under `maxParticles`.
  std::erase_if(_particles, [](const Particle& each) { return each.age >= each.lifetime; });
  if (!_emitting) return;

  // Without looping, only the rest of the duration counts: at 0.75 of 1 s, a step of 0.5 s at rate
  // 20 owes 5 particles, not 10.
  _owed += settings.rate * (settings.loop ? seconds : std::min(seconds, settings.duration - _time));
  Emit(static_cast<int>(_owed));
  // At 0.4 particles a step, the third step reaches 1.2, emits one and keeps 0.2. Whole particles
  // that found no room are dropped, not owed.
  _owed = glm::fract(_owed);
  _time += seconds;
  if (_time < settings.duration) return;
  _time -= settings.duration;
  _emitting = settings.loop;
  if (settings.loop) Emit(settings.burst);
}

void ParticleSystem::Emit(int count) {
  const std::vector<Color>& colors = settings.colors;
  for (; count > 0 && particleCount() < settings.maxParticles; --count) {
    // The x axis of a rotation is the unit vector pointing that way, so 90 degrees heads up.
    const Vec2 heading = Affine::From(Vec3(0), Pick(settings.direction), Vec2(1)).xAxis;
    const Vec2 spot = settings.area * Vec2{Pick({-0.5f, 0.5f}), Pick({-0.5f, 0.5f})};
    _particles.push_back({.position = spot + heading * Pick(settings.radius),
                          .velocity = heading * Pick(settings.speed),
                          .lifetime = Pick(settings.lifetime),
                          .size = Pick(settings.size),
                          .rotation = Pick(settings.rotation),
                          .spin = Pick(settings.spin),
                          .color = colors.empty()
                                       ? Color{}
                                       : colors[_random.Next(static_cast<int>(colors.size()))]});
  }
}

void ParticleSystem::Draw(DrawList& list) {
  const Sprite* sprite = settings.sprite.get();
  const Vec2 shape = sprite ? sprite->pixelSize() / sprite->pixelSize().x : Vec2(1);
  for (const Particle& particle : _particles) {
    // A particle emitted since the last Advance has not been checked against its lifetime, so a
    // lifetime of 0 can get here; it counts as fully aged instead of dividing 0 by 0.
    const float progress = particle.lifetime > 0 ? particle.age / particle.lifetime : 1;
    const float size = particle.size * OverLife(settings.sizeOverLife, progress, 1.f);
    const Color color = particle.color * OverLife(settings.colorOverLife, progress, Color{});
    const Affine place = Affine::From({particle.position, 0}, particle.rotation, shape * size);
    const auto corner = [&](Vec2 uv) {
      return DrawList::Corner{place.Apply(uv - 0.5f), uv, color};
    };
    list.Quad(sprite ? sprite->texture.get() : nullptr,
              {corner({0, 0}), corner({1, 0}), corner({1, 1}), corner({0, 1})});
  }
}

}  // namespace engine
