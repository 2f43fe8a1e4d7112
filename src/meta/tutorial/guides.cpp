/*
 * Creates and removes the tutorial's guides. Tap and drop marks are entities, while ghosts are
 * plain scene objects, so the two are kept in separate lists and destroyed in different ways.
 */
#include "meta/tutorial/guides.h"

#include "app/view/entity_extensions.h"
#include "engine/scene/scene.h"
#include "meta/tutorial/forced_tutorial_card_move_helper.h"

namespace tessera {

void TutorialGuides::ShowDrag(Entity& card, Vec2 target, bool withHand) {
  const SceneObject* view = EntityExtensions::FindViewObject(card);
  // A card without a view has nothing to copy, so it simply gets no ghost.
  if (!view) return;
  // The copy is linked to no entity, and keeps the face and the pieces that the card shows now.
  SceneObject& ghost = Scene::Current().Copy(*view);
  ghost.name("GhostCard");
  if (withHand) Scene::Current().Instantiate("Tutorial/Hand", &ghost);
  ghost.Add<ForcedTutorialCardMoveHelper>().Set(card, target);
  _ghosts.emplace_back(&ghost);
}

void TutorialGuides::Clear() {
  // The list is emptied before its marks are destroyed. A handle can be null by now, because marks
  // also go with their level and ghosts destroy themselves.
  for (const auto& mark : std::exchange(_marks, {})) {
    if (mark) mark->isDestroyed(true);
  }
  for (const auto& ghost : std::exchange(_ghosts, {})) {
    if (ghost) ghost->Destroy();
  }
}

void TutorialGuides::Place(const std::string& name, Vec2 place) {
  Entity& mark = _context.CreateEntity(name);
  mark.isCleanupOnExitLevel(true);
  EntityExtensions::SetPrefab(mark, _context, "Tutorial/" + name, {.position = {place, 0}});
  _marks.emplace_back(&mark);
}

}  // namespace tessera
