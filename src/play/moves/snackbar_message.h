// Why a move or a booster was refused. Of those set in one frame, the snackbar shows the last.
#pragma once

namespace tessera {

enum class SnackbarMessage {
  UndoUseNothingToUndo,
  UndoUseOnceInARow,
  DifferentCategories,
  RegularCardToFoundation,
  CategoryCardToEmptyFoundation,
  JokerToFoundation,
  JokerCantMoveInStack,
  HintAlreadyActive,
  DropOnCategoryCardInTableau
};

}  // namespace tessera
