/*
 * Turns a table written as text into savedata and the live table back into text, so that tests can
 * lay, touch and compare piles in one notation. Lay fills the saved game before launching it, and
 * the game then restores the piles itself. A move presses the card at a grip, drags to the target
 * plus the same grip and releases; it returns when no card is moving any more. PickUp has to come
 * before DropAt, since it sets the grip that both use.
 */
#include "support/game/table.h"

#include <cctype>
#include <sstream>

#include <fmt/ranges.h>

#include "app/screens/context_extensions.h"
#include "engine/render/camera.h"
#include "play/cards/card_queries.h"
#include "play/moves/drop_targets.h"
#include "play/moves/jokers.h"

namespace tessera {
namespace {

using namespace CardExtensions;

// In world units, measured down from the top edge towards the card's centre.
constexpr float kGripBelowTopEdge = 0.2f;

// Category "a" is picture 0, and "a1" its first piece.
CardSavedata ParseCard(std::string name) {
  // The name needs a letter or a star after any "#". "#b3" gives the word "b3", face down, in
  // category "1" with index 2; "B" gives the same category with index -1.
  CardSavedata card{.imageId = "", .isBackSide = name.starts_with('#')};
  if (card.isBackSide) name.erase(0, 1);
  card.wordId = name;
  card.isJoker = name[0] == '*';
  card.isCategory = std::isupper(name[0]);
  card.categoryId = card.isJoker ? "[Joker category]" : std::to_string(std::tolower(name[0]) - 'a');
  // A joker skips the number, so "*" needs none, and "*2" differs from it by its word id alone. A
  // small letter without a number makes stoi throw.
  if (!card.isJoker)
    card.cardIndexInCategory = card.isCategory ? -1 : std::stoi(name.substr(1)) - 1;
  return card;
}

// Adds to the cards of the rows read before, so uniqueId runs on over the whole table while index
// starts again at 0 in a new pile. In "a1 | - | b1" the dash adds no card, but the bars around it
// still count, and b1 lands in pile 2.
void ParseRow(const std::string& text, std::vector<CardSavedata>& cards, auto putInPile) {
  std::istringstream words(text);
  int pile = 0;
  int index = 0;
  for (std::string word; words >> word;) {
    if (word == "|") {
      ++pile;
      index = 0;
    } else if (word != "-") {
      CardSavedata card = ParseCard(word);
      card.uniqueId = std::ssize(cards);
      card.index = index++;
      // This changes the local card, so it has to come before the copy goes into the list.
      putInPile(card, pile);
      cards.push_back(card);
    }
  }
}

// A joker whose word id begins with "[Joker" is written "*", while one laid as "*2" keeps that
// name.
std::string NameOf(const Entity& card) {
  return card.word().Id.starts_with("[Joker") ? "*" : card.word().Id;
}

std::string Spell(const Entities& pile) {
  std::vector<std::string> names;
  for (const Entity* card : SortedByIndex(pile)) {
    names.push_back((card->isBackSide() && !card->isInStock() ? "#" : "") + NameOf(*card));
  }
  return names.empty() ? "-" : fmt::to_string(fmt::join(names, " "));
}

std::string SpellRow(const Entities& piles, Entities (*cardsOf)(Context&, const Entity&)) {
  std::vector<std::string> row;
  for (const Entity* pile : piles) row.push_back(Spell(cardsOf(pile->context(), *pile)));
  return fmt::to_string(fmt::join(row, " | "));
}

}  // namespace

std::shared_ptr<LevelSavedata> ParseTable(const TableText& table) {
  auto level = std::make_shared<LevelSavedata>();
  level->id = table.level;
  level->current.remainingMoves = table.moves;
  auto& cards = level->current.cards;
  // Stock cards are turned face down here, whether or not the text has a "#".
  ParseRow(table.stock, cards,
           [](CardSavedata& card, int) { card.isInStock = card.isBackSide = true; });
  ParseRow(table.waste, cards, [](CardSavedata& card, int) { card.isInWaste = true; });
  ParseRow(table.slots, cards, [](CardSavedata& card, int pile) { card.foundationIndex = pile; });
  ParseRow(table.columns, cards, [](CardSavedata& card, int pile) { card.tableauIndex = pile; });
  // Copied after the last row, so that the starting cards equal the current ones in full.
  level->current.initials = cards;
  return level;
}

void Table::Lay(const TableText& table) {
  GameSavedata& game = *savedata().data.game;
  game.level = ParseTable(table);
  game.tutorial = {.isActive = false, .isMeetJokerShown = true};
  Launch();
  ContinueLevel();
}

void Table::ContinueLevel() {
  context().isContinue(true);
  WaitForLevel();
}

void Table::WaitForLevel() {
  // The deal is awaited first: before the loading screen has come up, its absence would pass at
  // once.
  const bool isDealt = RunUntil([&] { return context().isStartPopulate(); });
  if (!isDealt || !RunUntil([&] { return !IsShown("LevelLoadingView"); })) {
    throw std::runtime_error("No level was entered");
  }
  LetCardsArrive();
}

void Table::LeaveToMenu() {
  context().isExitLevel(true);
  context().isEnterMainMenu(true);
  Step(2);
}

// Compares names as they are spelled, without "#". If several jokers are called "*", the first one
// found is returned.
Entity& Table::Card(std::string_view name) const {
  for (Entity* card : context().Select(Query::Card).entities()) {
    if (NameOf(*card) == name) return *card;
  }
  throw std::runtime_error(fmt::format("There is no card \"{}\"", name));
}

Entity& Table::Column(int index) const { return *GetTableaus(context()).at(index); }

Entity& Table::Slot(int index) const { return *GetFoundations(context()).at(index); }

// Read at the time of the call, so a place kept from before a move may be out of date.
Vec2 Table::OnColumn(int index) const {
  return GetLastTableauIntersectionEntity(context(), Column(index)).position().Value;
}

Vec2 Table::OnSlot(int index) const { return Slot(index).position().Value; }

void Table::PickUp(const Entity& card) {
  // A card 4 units high is gripped 4 / 2 - 0.2 = 1.8 above its centre. DropAt adds the same
  // offset, which brings the centre and not the finger to the target.
  _grip = {0, card.size().Value.y / 2 - kGripBelowTopEdge};
  Press(ToScreen(card.position().Value + _grip));
}

void Table::DropAt(Vec2 place) {
  MoveTo(ToScreen(place + _grip));
  Release();
  LetCardsArrive();
}

void Table::Move(const Entity& card, Vec2 place) {
  PickUp(card);
  DropAt(place);
}

void Table::TapStock() {
  Tap(ToScreen(GetStock(context())->position().Value));
  LetCardsArrive();
}

void Table::Undo() {
  context().isUndoRequested(true);
  LetCardsArrive();
}

void Table::AddJoker() {
  AddJokerCard(context());
  LetCardsArrive();
}

std::string Table::Stock() const { return Spell(GetStockCards(context())); }

std::string Table::Waste() const { return Spell(GetWasteCards(context())); }

std::string Table::Slots() const {
  return SpellRow(GetFoundations(context()), GetCardsDroppedToFoundation);
}

std::string Table::Columns() const {
  return SpellRow(GetTableaus(context()), GetTableauCardsSortedByIndex);
}

std::string Table::Piles() const {
  return fmt::format("stock {}; waste {}; slots {}; columns {}", Stock(), Waste(), Slots(),
                     Columns());
}

// Gives "-" when nothing is being dragged.
std::string Table::InHand() const { return Spell(context().Select(Query::Drag).GetEntities()); }

bool Table::IsOpen(std::string_view view) const {
  const Entity* entity = ContextExtensions::GetUniqueView(context(), view);
  return entity && entity->isOpen();
}

Vec2 Table::ToScreen(Vec2 world) const {
  return context().mainCamera().Value->WorldToScreen(world);
}

// The two frames let the move's late effects happen: a sound, or a joker's column closing up.
void Table::LetCardsArrive() {
  Step(2);
  if (!RunUntil([&] { return context().Select(Query::Moving).entities().empty(); })) {
    throw std::runtime_error("The cards did not come to rest");
  }
}

}  // namespace tessera
