/*
 * Makes the drawn position follow the logical one. A changed Position starts a glide from the
 * current view to the new place, and each run advances the glides until they arrive and are
 * removed. Dragged entities bypass this: their view is copied straight from Position, and their
 * glides neither start nor advance. Moving is derived from the presence of a glide, so whatever
 * adds or removes ViewPositionMoveTo also controls that flag.
 */
#include "play/cards/view_motion.h"

#include <algorithm>

#include "engine/core/frame_clock.h"

namespace tessera {
namespace {

// Used when the entity has no duration of its own, as dealt cards do.
constexpr float kGlideSeconds = 0.1f;

bool IsSamePlace(Vec2 a, Vec2 b) {
  // Compared with a squared distance, so it stands for a distance of 0.00001 and spares a square
  // root.
  constexpr float kSquaredTolerance = 1e-10f;
  return glm::dot(a - b, a - b) < kSquaredTolerance;
}

void StopGlide(Entity& entity) {
  if (entity.hasViewPositionMoveTo()) entity.RemoveViewPositionMoveTo();
}

class ViewPositionUpdateLogic final : public RunLogic {
 public:
  using RunLogic::RunLogic;

  void Run() override {
    for (Entity* entity : _gliding.GetEntities()) {
      auto& glide = entity->viewPositionMoveTo();
      glide.Elapsed += FrameClock::Current().deltaTime();
      // A duration of zero counts as finished, since smoothstep is undefined when both edges are
      // equal. Otherwise the motion starts and ends slowly: with 0.1 seconds in total, 0.025
      // elapsed gives about 0.16 of the way and 0.05 gives half.
      const float eased =
          glide.Duration <= 0 ? 1 : glm::smoothstep(0.f, glide.Duration, glide.Elapsed);
      if (eased < 1) {
        entity->SetViewPosition(Vec2(glide.From + (glide.To - glide.From) * eased));
      } else {
        // Lands on the exact target, so no rounding remains from the interpolation.
        entity->SetViewPosition(Vec2(glide.To));
        entity->RemoveViewPositionMoveTo();
      }
    }
  }

 private:
  const Selection& _gliding = _context.Select(Query::ViewPositionMoveTo.NoneOf(Query::Drag));
};

// On entering a level, an entity that has a position is shown there at once instead of gliding in.
class ViewPositionInitializeLogic final : public ReactiveLogic {
 public:
  explicit ViewPositionInitializeLogic(Context& context)
      : ReactiveLogic(context, Query::EnterLevel) {}

 private:
  bool Accept(const Entity& entity) override {
    return entity.hasEnterLevel() && entity.hasPosition();
  }

  void Handle(std::span<Entity* const> entities) override {
    for (Entity* entity : entities) entity->SetViewPosition(entity->position().Value);
  }
};

// A glide always starts from where the view is now.
class StartViewPositionMoveToLogic final : public ReactiveLogic {
 public:
  explicit StartViewPositionMoveToLogic(Context& context)
      : ReactiveLogic(context, Query::Position) {}

 private:
  bool Accept(const Entity& entity) override { return entity.hasPosition() && !entity.isDrag(); }

  void Handle(std::span<Entity* const> entities) override {
    for (Entity* entity : entities) Start(*entity);
  }

  static void Start(Entity& entity) {
    const Vec2 to = entity.position().Value;
    // Something never shown before appears at its place, and the equal positions below then start
    // no glide.
    if (!entity.hasViewPosition()) entity.SetViewPosition(to);

    const Vec2 from = entity.viewPosition().Value;
    if (!IsSamePlace(from, to)) {
      const float seconds = entity.hasViewPositionMoveDuration()
                                ? entity.viewPositionMoveDuration().Value
                                : kGlideSeconds;
      // Replaces a glide already under way, with its elapsed time back at zero. A card redirected
      // halfway turns from where it is seen, without a jump, and takes the full duration again.
      entity.SetViewPositionMoveTo(Vec3(from, 0), Vec3(to, 0), 0, seconds);
    } else if (entity.hasViewPositionMoveTo() && !IsSamePlace(entity.viewPositionMoveTo().To, to)) {
      // The view already stands at the new place while an older glide heads elsewhere. Left
      // running, that glide would carry the view away again. A glide that already ends here may
      // finish by itself.
      StopGlide(entity);
    }
  }
};

class OnDragViewPositionUpdateLogic final : public RunLogic {
 public:
  using RunLogic::RunLogic;

  void Run() override {
    for (Entity* card : _dragged.GetEntities()) card->SetViewPosition(card->position().Value);
  }

 private:
  const Selection& _dragged = _context.Select(Query::AllOf(Query::Position, Query::Drag));
};

// Reacts to both the start and the end of a glide, so the flag is raised and cleared in one place.
class IsMovingLogic final : public ReactiveLogic {
 public:
  explicit IsMovingLogic(Context& context)
      : ReactiveLogic(context, Query::ViewPositionMoveTo.SetOrRemoved()) {}

 private:
  void Handle(std::span<Entity* const> entities) override {
    for (Entity* entity : entities) entity->isMoving(entity->hasViewPositionMoveTo());
  }
};

}  // namespace

// An instant move must also end a running glide, which would otherwise pull the view back towards
// its old path. With view and position equal, the reaction to the new Position finds no distance
// to cover.
void MoveTo(Entity& entity, Vec2 place, Motion motion) {
  entity.SetPosition(place);
  if (motion == Motion::Glide) return;
  entity.SetViewPosition(place);
  StopGlide(entity);
}

MovingFeature::MovingFeature(Context& context) {
  Add<ViewPositionUpdateLogic>(context);
  Add<ViewPositionInitializeLogic>(context);
  Add<StartViewPositionMoveToLogic>(context);
  Add<OnDragViewPositionUpdateLogic>(context);
  Add<IsMovingLogic>(context);
}

void InstantViewPositionLogic::Handle(std::span<Entity* const> entities) {
  for (Entity* entity : entities) entity->SetViewPosition(entity->position().Value);
}

}  // namespace tessera
