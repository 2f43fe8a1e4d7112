/*
 * Sizes the camera so that the table fits into the part of the screen left for it, and works out
 * where the piles stand. Fitting reads the game screen's plate, sets the camera and then stores
 * the play area, which prompts the piles to move. The places build on one another, from the moves
 * counter to the slots and from there to the columns, so a change to one shifts those after it.
 */
#include "play/piles/play_area.h"

#include <algorithm>
#include <utility>

#include "app/config/layout_config.h"
#include "app/view/entity_extensions.h"
#include "engine/render/camera.h"
#include "engine/ui/rect_transform.h"
#include "levels/level_extensions.h"
#include "levels/table_margins.h"
#include "play/level/level.h"
#include "play/view_interfaces.h"

namespace tessera {
namespace {

void FitTable(Context& context) {
  const Entity* screen = context.GetEntityWithPrefabId("GameView");
  const auto* view = screen ? EntityExtensions::FindInView<IGameView>(*screen) : nullptr;
  if (!view) return;

  Camera& camera = *context.mainCamera().Value;
  const Rect viewport =
      PlayAreaExtensions::GetViewportRectFromPlate(camera, view->gameAreaTransform());
  // Both are divisors below, so an empty viewport has to stop here. The old play area then stays.
  if (viewport.width() <= 0 || viewport.height() <= 0) return;

  const Vec2 table =
      LevelExtensions::CalculatePreferredPlayAreaSizeXY(context, GetTableDesc(context));
  // The larger need wins. For a table of 10 by 12, an aspect of 0.5 and a viewport 1 wide and 0.8
  // high, the width needs 10 / 0.5 / 2 / 1 = 10 and the height 12 / 2 / 0.8 = 7.5, so the half
  // height is 10.
  const float halfHeight =
      std::max(table.x / camera.aspect() / 2 / viewport.width(), table.y / 2 / viewport.height());
  const float halfWidth = halfHeight * camera.aspect();
  camera.orthographicSize(halfHeight);
  // Sideways the area spans the whole screen. Upwards it follows the plate: with a half height of
  // 10, a plate from 0.1 to 0.9 gives -8 to 8.
  context.SetPlayArea(Rect{{-halfWidth, halfHeight * (2 * viewport.min.y - 1)},
                           {halfWidth, halfHeight * (2 * viewport.max.y - 1)}});
}

class PlayAreaLogic final : public ReactiveLogic {
 public:
  explicit PlayAreaLogic(Context& context)
      : ReactiveLogic(context, {Query::EnterLevel, Query::ScreenSize}) {}

 private:
  bool Accept(const Entity&) override { return HasTable(_context); }
  void Handle(std::span<Entity* const>) override { FitTable(_context); }
};

// Keeps the table clear of a banner that comes during a level. The game screen follows a new safe
// area only at the frame's signal step, so the table is fitted in the frame after.
class FollowSafeAreaLogic final : public RunLogic {
 public:
  using RunLogic::RunLogic;

  void Run() override {
    // Uses the flag from the frame before, so it must come ahead of the update below. A change
    // seen without a table isn't kept, as entering a level fits the table anyway.
    if (_hasChanged && HasTable(_context)) FitTable(_context);
    const Rect area = _context.hasSafeArea() ? _context.safeArea().safeArea : Rect();
    // Stores the new area and compares the old one with it.
    _hasChanged = std::exchange(_area, area) != area;
  }

 private:
  Rect _area;
  bool _hasChanged = false;
};

}  // namespace

namespace PlayAreaExtensions {

Rect GetViewportRectFromPlate(const Camera& camera, const RectTransform& plate) {
  if (camera.pixelSize().x == 0 || camera.pixelSize().y == 0) return {};
  // The corners of a UI rectangle are screen pixels already.
  const auto toViewport = [&](Vec2 corner) {
    // Clamped, so that a plate reaching past the screen counts only as far as it is seen.
    return glm::clamp(camera.ScreenToViewport(corner), 0.f, 1.f);
  };
  const auto corners = plate.worldCorners();
  // Corners 0 and 2 lie opposite each other and serve as the least and the greatest point.
  return {toViewport(corners[0]), toViewport(corners[2])};
}

Vec2 GetCardSize(Context& context) {
  const auto& card = OrEmpty(context.layoutConfig().Value).CardLayout;
  return {card.SizeX, card.SizeY};
}

Vec2 GetMovesViewPlace(Context& context) {
  const Rect area = context.playArea().Value;
  const Vec2 half = GetCardSize(context) / 2.f;
  return {area.min.x + half.x + TableMargins::kSide, area.max.y - half.y - TableMargins::kTop};
}

Vec2 GetStockPlace(Context& context) {
  return {context.playArea().Value.max.x - GetCardSize(context).x / 2 - TableMargins::kSide,
          GetMovesViewPlace(context).y};
}

Vec2 GetFoundationPlace(Context& context, int index) {
  const Vec2 card = GetCardSize(context);
  const float pitch = card.x + OrEmpty(context.layoutConfig().Value).TableauLayout.CardsPadding;
  // With cards 2 wide and a padding of 0.5 the pitch is 2.5, so slot 2 stands 5 to the right of
  // slot 0. A full card height is taken off because places are centres, which leaves the margin
  // between the edges.
  return GetMovesViewPlace(context) +
         Vec2(pitch * static_cast<float>(index), -TableMargins::kBelowStock - card.y);
}

Vec2 GetTableauPlace(Context& context, int index) {
  return GetFoundationPlace(context, index) -
         Vec2(0, TableMargins::kBelowFoundations + GetCardSize(context).y);
}

}  // namespace PlayAreaExtensions

PlayAreaFeature::PlayAreaFeature(Context& context) {
  Add<PlayAreaLogic>(context);
  Add<FollowSafeAreaLogic>(context);
}

}  // namespace tessera
