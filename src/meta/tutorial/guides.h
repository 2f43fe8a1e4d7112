// What the tutorial draws over the table to show a move. Guides last until they are cleared, or
// else go with their level.
#pragma once

#include <string>
#include <vector>

#include "ecs/context.h"

namespace tessera {

class TutorialGuides {
 public:
  explicit TutorialGuides(Context& context) : _context(context) {}

  // These take the centre of a card, in world units.
  void ShowTap(Vec2 place) { Place("TapPlace", place); }
  void ShowDropPlace(Vec2 place) { Place("DropPlace", place); }
  // A ghost of the card travels to the target over and over. The top one of a run has the hand.
  void ShowDrag(Entity& card, Vec2 target, bool withHand);

  void Clear();

 private:
  void Place(const std::string& name, Vec2 place);

  Context& _context;
  std::vector<Handle<Entity>> _marks;
  std::vector<Handle<SceneObject>> _ghosts;
};

}  // namespace tessera
