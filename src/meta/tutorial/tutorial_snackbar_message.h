// What the tutorial is telling the player. The last message stays on its entity.
#pragma once

namespace tessera {

enum class TutorialSnackbarMessage {
  TutorialMessage1,
  TutorialMessage2,
  TutorialMessage3,
  TutorialMessage4,
  TutorialMessage5,
  TutorialMessage6,
};

}  // namespace tessera
