/*
 * Puts an extra joker on the first column, and takes jokers out of play once they are uncovered. A
 * new joker is first recorded in the level's savedata and then built from that record, so the
 * saved cards and those on the table agree.
 */
#include "play/moves/jokers.h"

#include <fmt/format.h>

#include "app/feedback/audio_extensions.h"
#include "app/savedata/savedata_extensions.h"
#include "play/cards/card_queries.h"
#include "play/cards/card_records.h"

namespace tessera {

using namespace CardExtensions;

namespace {

// Keeps the jokers' ids clear of those of the dealt cards.
constexpr int kJokerIdOffset = 100;

// Takes along the jokers that this uncovers. Left to the next frame, they would cost a move each.
void LeavePlay(Context& context, Entity& joker) {
  // Looked up before the index goes, because afterwards the joker no longer tells which column it
  // lay on.
  const Entity* column = GetTableauByCard(context, joker);
  joker.isInPlay(false);
  if (joker.hasTableauIndex()) joker.RemoveTableauIndex();

  // With a card, a joker and a joker from the bottom up, the top joker leaves, then the one
  // beneath, and the card ends the chain.
  Entity* beneath = column ? TopOf(GetTableauCardsSortedByIndex(context, *column)) : nullptr;
  if (beneath && beneath->isJokerCard()) LeavePlay(context, *beneath);
}

}  // namespace

void CardExtensions::AddJokerCard(Context& context) {
  const Entities columns = GetTableaus(context);
  if (columns.empty()) return;
  const Entity& column = *columns.front();

  std::vector<CardSavedata>& cards = context.levelSavedata().Value->current.cards;
  // With 30 saved cards the id is 130. The record pushed next raises the count, so a second joker
  // gets 131.
  const int id = static_cast<int>(cards.size()) + kJokerIdOffset;
  cards.push_back({.uniqueId = id,
                   .wordId = fmt::format("[Joker word {}]", id),
                   .imageId = "",
                   .categoryId = "[Joker category]",
                   .index = GetTableauCardLastIndex(context, column) + 1,
                   .isBackSide = false,
                   .isJoker = true,
                   .tableauIndex = column.index().Value});
  CreateCardEntity(context, cards.back(), true);
  SavedataExtensions::ClearLevelSavedataHistory(context);
  context.isSavedataWrite(true);
}

bool RemoveJokerLogic::Accept(const Entity& card) {
  // An undo can uncover a joker as well, and that must not take it out of play.
  return card.isJokerCard() && card.isInPlay() && !card.isCovered() && !_context.isUndoRequested();
}

void RemoveJokerLogic::Handle(std::span<Entity* const> jokers) {
  for (Entity* joker : jokers) LeavePlay(_context, *joker);
  AudioExtensions::PlayRemoveJoker(_context);
}

}  // namespace tessera
