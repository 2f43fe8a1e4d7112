/*
 * Hit-tests the pointer against entity bounds and carries grabbed cards along with it. A press
 * marks the draggable cards under the point with `TryDrag`; the waste and tableau rules turn that
 * mark into `Drag` for the cards that come along, and `DragLogic` shifts those by the pointer's
 * latest movement. The current and previous world points are shared through the context, so the
 * logic that writes them is added first. Release only clears `Drag`; where the cards end up is
 * decided elsewhere.
 */
#include "play/input/pointer.h"

#include <algorithm>

#include "ecs/idle_logic.h"
#include "engine/render/camera.h"
#include "play/cards/card_queries.h"
#include "play/moves/snackbar_message.h"

namespace tessera {
namespace {

using namespace CardExtensions;

Vec2 ToWorld(Context& context, Vec2 screenPos) {
  return context.mainCamera().Value->ScreenToWorld(screenPos);
}

// Returns all entities under the point, not just the topmost, so a caller that wants a single card
// of a stack has to choose it.
Entities EntitiesAt(Context& context, const Query& kind, Vec2 point) {
  Entities hit = context.Select(Query::AllOf(kind, Query::Position, Query::Size)).GetEntities();
  std::erase_if(hit, [point](const Entity* entity) { return !BoundsOf(*entity).Contains(point); });
  return hit;
}

// The stored position is where `WrongMoveLogic` puts the card back if no pile takes it.
void PickUp(Entity& card) {
  card.isDrag(true);
  card.SetPositionBeforeDrag(card.position().Value);
}

class ClickLogic final : public ReactiveLogic {
 public:
  explicit ClickLogic(Context& context) : ReactiveLogic(context, Query::PointerClick) {}

 private:
  bool Accept(const Entity& pointer) override { return pointer.hasPointerClick(); }

  void Handle(std::span<Entity* const>) override {
    const Vec2 point = ToWorld(_context, _context.pointerClick().ScreenPos);
    for (Entity* tapped : EntitiesAt(_context, Query::Clickable, point)) tapped->isClick(true);
  }
};

// Writes the values in place, so that nobody is woken every frame.
class DragScreenToWorldPositionLogic final : public RunLogic {
 public:
  using RunLogic::RunLogic;

  void Run() override {
    if (!_context.isPointerHeld() || !_context.hasPointerDrag()) return;
    const Vec3 point(ToWorld(_context, _context.pointerDrag().ScreenPos), 0);
    // Both points start out equal, so the first movement is zero.
    if (!_context.hasDragWordPosition()) {
      _context.SetLastDragWordPosition(point);
      _context.SetDragWordPosition(point);
    }
    // `std::exchange` stores the new point and hands back the old one: with 5 stored and 8
    // arriving, the pair becomes 5 and 8, a movement of 3.
    _context.lastDragWordPosition().WorldPos =
        std::exchange(_context.dragWordPosition().WorldPos, point);
  }
};

class StartDraggingLogic final : public ReactiveLogic {
 public:
  explicit StartDraggingLogic(Context& context) : ReactiveLogic(context, Query::PointerDown) {}

 private:
  bool Accept(const Entity& pointer) override {
    // Without a world point there is nothing to hit-test or to count movement from, so such a
    // press is dropped.
    return pointer.hasPointerDown() && _context.hasDragWordPosition();
  }

  void Handle(std::span<Entity* const>) override {
    // Movement counts from here, not from where the previous touch ended.
    const Vec3 point = _context.dragWordPosition().WorldPos;
    _context.SetLastDragWordPosition(point);
    for (Entity* card : EntitiesAt(_context, Query::Draggable, point)) card->isTryDrag(true);
  }
};

class DragFromWasteLogic final : public ReactiveLogic {
 public:
  explicit DragFromWasteLogic(Context& context) : ReactiveLogic(context, Query::TryDrag) {}

 private:
  bool Accept(const Entity& card) override {
    return card.isTryDrag() && card.isInWaste() && !card.isFrozen();
  }

  void Handle(std::span<Entity* const> cards) override {
    for (Entity* card : cards) PickUp(*card);
  }
};

// The highest touched card comes with all above it, and with those of its category right below it.
// A joker moves only alone, and pins down what lies under it.
class DragFromTableauLogic final : public ReactiveLogic {
 public:
  explicit DragFromTableauLogic(Context& context) : ReactiveLogic(context, Query::TryDrag) {}

 private:
  bool Accept(const Entity& card) override {
    return card.isTryDrag() && card.hasTableauIndex() && card.hasIndex() && !card.isFrozen();
  }

  void Handle(std::span<Entity* const> touched) override {
    // The first touched card names the column. If the highest touched card lies in another one,
    // the search below fails and nothing is picked up.
    const Entity* column = GetTableauByCard(_context, *touched.front());
    if (!column) return;
    const Entities cards = GetTableauCardsSortedByIndex(_context, *column);
    // With cards 2 and 3 of a column numbered 0 to 5 touched, card 3 is grabbed and `upward` holds
    // 3, 4 and 5.
    const auto grabbed = std::ranges::find(cards, TopOf(SortedByIndex(touched)));
    if (grabbed == cards.end()) return;

    const std::span upward(grabbed, cards.end());
    if (std::ranges::any_of(upward, [](const Entity* card) { return card->isJokerCard(); })) {
      if (upward.size() == 1) return PickUp(**grabbed);
      _context.SetSnackbarMessage(SnackbarMessage::JokerCantMoveInStack);
      return;
    }

    for (Entity* card : upward) {
      // A card above that is not draggable stays behind without stopping the loop.
      if (card->isDraggable()) PickUp(*card);
    }
    // The reverse iterator starts at the card just below the grabbed one. With categories A, B, B,
    // B from the bottom and the third card grabbed, the second comes along and the first ends the
    // run.
    for (auto below = std::make_reverse_iterator(grabbed);
         below != cards.rend() && ComesAlong(**below, **grabbed); ++below) {
      PickUp(**below);
    }
  }

  static bool ComesAlong(const Entity& below, const Entity& grabbed) {
    return below.isDraggable() && !below.isJokerCard() && CategoryOf(below) == CategoryOf(grabbed);
  }
};

class EndDraggingLogic final : public ReactiveLogic {
 public:
  explicit EndDraggingLogic(Context& context) : ReactiveLogic(context, Query::PointerUp) {}

 private:
  bool Accept(const Entity& pointer) override { return pointer.hasPointerUp(); }

  void Handle(std::span<Entity* const>) override {
    for (Entity* card : _context.Select(Query::Drag).GetEntities()) card->isDrag(false);
  }
};

class DragLogic final : public RunLogic {
 public:
  using RunLogic::RunLogic;

  void Run() override {
    if (_dragged.entities().empty() || !_context.isPointerHeld()) return;
    const Vec2 movement =
        _context.dragWordPosition().WorldPos - _context.lastDragWordPosition().WorldPos;
    // One shared offset keeps the distances between the cards of a run.
    for (Entity* card : _dragged.GetEntities()) {
      card->SetPosition(card->position().Value + movement);
    }
  }

 private:
  const Selection& _dragged = _context.Select(Query::AllOf(Query::Drag, Query::Position));
};

using FrozenLogic = IdleInitializeLogic;

}  // namespace

ClickFeature::ClickFeature(Context& context) { Add<ClickLogic>(context); }

DragFeature::DragFeature(Context& context) {
  Add<DragScreenToWorldPositionLogic>(context);
  Add<StartDraggingLogic>(context);
  Add<DragFromWasteLogic>(context);
  Add<DragFromTableauLogic>(context);
  Add<EndDraggingLogic>(context);
  Add<DragLogic>(context);
}

FrozenFeature::FrozenFeature(Context& context) { Add<FrozenLogic>(context); }

}  // namespace tessera
