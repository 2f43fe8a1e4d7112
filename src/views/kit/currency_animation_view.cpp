/*
 * Flies coin pictures to a target plate and reports each one that lands. Spawn makes the particles
 * under the canvas, staggers them and lets each either grow in place or scatter. Both ways return
 * the length of the flight, which Spawn passes on to FlyTo, so that the scatter and the flight end
 * together.
 */
#include "views/kit/currency_animation_view.h"

#include <numbers>

#include "app/util/helpers.h"
#include "ecs/reactive/handler.h"
#include "engine/animation/animate.h"
#include "engine/scene/scene.h"
#include "engine/ui/canvas.h"

namespace tessera {
namespace {

constexpr float kFlightSeconds = 0.7f;
constexpr float kFullScale = 1.15f;
constexpr float kLandingScale = 0.35f;
constexpr float kGrowSeconds = 0.2f;
constexpr float kShrinkDelay = 0.3f;
// Twenty particles are spread over a quarter of a second, or over 1.5 s in a stream. More of them
// take proportionally longer.
constexpr float kScatterStagger = 0.25f / 20;
constexpr float kStreamStagger = 1.5f / 20;
constexpr float kNearestScatter = 10;
constexpr float kFarthestScatter = 300;
constexpr float kScatterSpeed = 600;

class CurrencyParticleView final : public Script {
 public:
  void sprite(Asset<Sprite> value) { _sprite->sprite(std::move(value)); }

  // The two ways to appear. Each returns how long the flight is to take.
  float Grow(float delay) {
    Animate::Scale(object(), kFullScale, kGrowSeconds).Delay(delay);
    return kFlightSeconds;
  }

  // The picture moves out and back within the particle while FlyTo moves the particle itself, so
  // the two motions add up. At radius 300 the way out takes 300 / 600 = 0.5 s and the flight 1.2
  // s, and the offset is back at zero just as the target is reached.
  float Scatter(float delay) {
    const float angle = helpers::Random(0.f, 2 * std::numbers::pi_v<float>);
    const float radius = helpers::Random(kNearestScatter, kFarthestScatter);
    const Vec2 offset = Vec2(std::cos(angle), std::sin(angle)) * radius;
    const float outSeconds = radius / kScatterSpeed;
    SceneObject& image = _sprite->object();
    // With a duration of 0 the particle appears at full size when its delay is over, where Grow
    // swells over 0.2 s.
    Animate::Scale(object(), kFullScale, 0).Delay(delay);
    Animate::Sequence(*this)
        .AppendInterval(delay)
        .Append(Animate::LocalMove(image, offset, outSeconds).Ease(Ease::OutSine))
        .Append(Animate::LocalMove(image, Vec2(0), kFlightSeconds).Ease(Ease::InSine));
    return outSeconds + kFlightSeconds;
  }

  Tween FlyTo(Vec2 target, float delay, float seconds) {
    Animate::Scale(object(), kLandingScale, seconds).Delay(delay + kShrinkDelay).Ease(Ease::InSine);
    // Only the movement is returned, so a completion set on it fires on arrival and does not wait
    // for the scaling.
    return Animate::Move(object(), target, seconds).Delay(delay).Ease(Ease::InSine);
  }

  void Fields(FieldList& field) override { field("Sprite", _sprite); }

 private:
  Handle<Image> _sprite;
};
REGISTER_SCRIPT(CurrencyParticleView);

}  // namespace

REGISTER_SCRIPT(CurrencyAnimationView);

void CurrencyAnimationView::Fields(FieldList& field) {
  field("TargetPlate", _targetPlate);
  field("CurrencySprite", _currencySprite);
}

void CurrencyAnimationView::Spawn(int count, bool scatter, Vec2 startPosition,
                                  bool useStartPosition, std::function<void(int)> onArrived) {
  const Handle<Canvas> canvas = object().GetInParents<Canvas>();
  // The handler is copied into every particle's callback, so the count sits behind a shared
  // pointer. The caller gets 0, 1, 2 and so on in order of landing, not of spawning.
  const Handler<> reportArrival{*this, [onArrived, arrived = std::make_shared<int>(0)] {
                                  if (onArrived) onArrived((*arrived)++);
                                }};
  for (int i = 0; i < count; ++i) {
    const Handle<SceneObject> coin =
        Scene::Current().Instantiate("CurrencyParticleView", &canvas->object());
    auto& particle = coin->Require<CurrencyParticleView>();
    particle.sprite(_currencySprite);
    if (useStartPosition) RectTransform::Of(*coin).position({startPosition, 0});
    // Keeps the particle unseen until its delay has passed.
    coin->localScale(0);

    // The eleventh particle, i = 10, waits 0.125 s when scattering and 0.75 s in a stream.
    const float delay = static_cast<float>(i) * (scatter ? kScatterStagger : kStreamStagger);
    const float seconds = scatter ? particle.Scatter(delay) : particle.Grow(delay);
    // The plate's position is read now, so a plate that moves later is not followed.
    particle.FlyTo(_targetPlate->position(), delay, seconds).OnComplete(*coin, [=] {
      reportArrival();
      coin->Destroy();
    });
  }
}

}  // namespace tessera
