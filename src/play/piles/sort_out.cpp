/*
 * Answers changes on the table by laying out the piles they touch. A change of which cards a pile
 * holds, or of what is in hand, uses Motion::Glide, while a moved pile uses Motion::Instant. The
 * logics keep no state between runs: they look the piles up again through the context and leave
 * the placing to the shared layout helpers. Foundations are the exception, since cards that land
 * there are sent to their slot here, one by one. One more logic turns the top card of each column
 * face up.
 */
#include "play/piles/sort_out.h"

#include <algorithm>

#include "app/util/debug.h"
#include "play/cards/card_queries.h"
#include "play/piles/pile_layout.h"

namespace tessera {
namespace {

using namespace CardExtensions;

// Lays out all the columns, not just those of the changed cards: a card whose TableauIndex was
// removed or replaced no longer tells which column it left.
class TableauAnyChangedLogic final : public ReactiveLogic {
 public:
  explicit TableauAnyChangedLogic(Context& context)
      : ReactiveLogic(context, Query::TableauIndex.SetOrRemoved()) {}

 private:
  void Handle(std::span<Entity* const>) override {
    for (Entity* column : GetTableaus(_context)) UpdateTableau(_context, *column, Motion::Glide);
  }
};

class TableauPositionChangedLogic final : public ReactiveLogic {
 public:
  explicit TableauPositionChangedLogic(Context& context)
      : ReactiveLogic(context, Query::Position) {}

 private:
  // Position is not particular to columns; the stock and foundation logics below watch the same
  // query. This filter keeps the other piles out of UpdateTableau.
  bool Accept(const Entity& pile) override { return pile.isTableau(); }

  void Handle(std::span<Entity* const> columns) override {
    for (Entity* column : columns) UpdateTableau(_context, *column, Motion::Instant);
  }
};

// While its top card is in hand, the waste offers no other.
class WasteChangedLogic final : public WasteWatchingLogic {
 public:
  using WasteWatchingLogic::WasteWatchingLogic;

 private:
  void Handle(std::span<Entity* const> cards) override {
    // The first card decides for the whole batch. If it is still being dragged, the waste gets
    // false and its next card stays unavailable; once the card is dropped, returned or gone from
    // the waste, it gets true.
    UpdateWaste(_context, !cards.front()->isDrag(), Motion::Glide);
  }
};

class StockChangedLogic final : public ReactiveLogic {
 public:
  explicit StockChangedLogic(Context& context)
      : ReactiveLogic(context, {Query::InStock.SetOrRemoved(), Query::EnterLevel}) {}

 private:
  // The changed entity is not looked at. The stock is laid out only while the context has a
  // WorldId and the level is not being left, so clearing the table on exit moves nothing here.
  bool Accept(const Entity&) override { return _context.hasWorldId() && !_context.isExitLevel(); }

  void Handle(std::span<Entity* const>) override {
    if (const Entity* stock = GetStock(_context)) UpdateStock(_context, *stock, Motion::Glide);
  }
};

class StockPositionChangedLogic final : public ReactiveLogic {
 public:
  explicit StockPositionChangedLogic(Context& context) : ReactiveLogic(context, Query::Position) {}

 private:
  bool Accept(const Entity& pile) override { return pile.isStock(); }

  void Handle(std::span<Entity* const> stocks) override {
    UpdateStock(_context, *stocks.front(), Motion::Instant);
    // The waste is laid out along with the stock, because no logic here watches a position of the
    // waste itself.
    UpdateWaste(_context, true, Motion::Instant);
  }
};

class FoundationChangedLogic final : public ReactiveLogic {
 public:
  explicit FoundationChangedLogic(Context& context)
      : ReactiveLogic(context, Query::FoundationIndex) {}

 private:
  // The index may be gone again by the time this runs, and LiesOn reads it without a check.
  // Removals belong to FoundationIndexRemovedLogic.
  bool Accept(const Entity& card) override { return card.hasFoundationIndex(); }

  void Handle(std::span<Entity* const> changed) override {
    Entities cards(changed.begin(), changed.end());
    // The projection yields false before true, so category cards go to the end and the rest keep
    // their order. A batch of category, plain 1, plain 2 is handled as plain 1, plain 2, category.
    std::ranges::stable_sort(cards, {}, [](const Entity* card) { return card->isCategoryCard(); });

    for (const Entity* slot : GetFoundations(_context)) {
      // Asking whether some card landed on the slot refreshes its top once, even if three cards of
      // the batch went there.
      if (std::ranges::any_of(cards, [&](const Entity* card) { return LiesOn(*slot, *card); })) {
        UpdateTopOfFoundation(_context, *slot);
      }
    }
    for (Entity* card : cards) {
      Entities slots = GetFoundations(_context);
      // Strips the list down to the slots with this card's index, which is why a new list is
      // fetched for each card. Exactly one slot must be left; with none or several, the error ends
      // the whole batch and the cards after this one are not moved.
      std::erase_if(slots, [&](const Entity* slot) { return !LiesOn(*slot, *card); });
      if (slots.size() != 1) {
        return Debug::Error("Foundation should be the same for dropped cards!, count: {}",
                            slots.size());
      }
      // A slot may not have its position yet. The card then stays where it is, and
      // FoundationPositionChangedLogic lays the slot out once Position is set.
      if (slots[0]->hasPosition()) MoveTo(*card, slots[0]->position().Value, Motion::Glide);
    }
  }

  static bool LiesOn(const Entity& slot, const Entity& card) {
    return card.foundationIndex().Value == slot.index().Value;
  }
};

class FoundationPositionChangedLogic final : public ReactiveLogic {
 public:
  explicit FoundationPositionChangedLogic(Context& context)
      : ReactiveLogic(context, Query::Position) {}

 private:
  bool Accept(const Entity& pile) override { return pile.isFoundation(); }

  void Handle(std::span<Entity* const> slots) override {
    for (Entity* slot : slots) UpdateFoundation(_context, *slot, Motion::Instant);
  }
};

// A card that has lost its FoundationIndex cannot name the slot it came from, so the top of each
// slot is refreshed.
class FoundationIndexRemovedLogic final : public ReactiveLogic {
 public:
  explicit FoundationIndexRemovedLogic(Context& context)
      : ReactiveLogic(context, Query::FoundationIndex.Removed()) {}

 private:
  void Handle(std::span<Entity* const>) override {
    for (const Entity* slot : GetFoundations(_context)) UpdateTopOfFoundation(_context, *slot);
  }
};

// Cards in hand still count: picking a card up does not reveal the one beneath.
class UncoverLastTableauCardLogic final : public ReactiveLogic {
 public:
  explicit UncoverLastTableauCardLogic(Context& context)
      : ReactiveLogic(context, {Query::TableauIndex.SetOrRemoved(), Query::EnterLevel}) {}

 private:
  void Handle(std::span<Entity* const>) override {
    for (const Entity* column : GetTableaus(_context)) {
      Entities cards = _context.Select(Query::TableauIndex).GetEntities();
      // Keeps the cards of this column only. They are then sorted by index to find the top one; an
      // empty column gives a null top and is passed over.
      std::erase_if(cards, [&](const Entity* card) {
        return card->tableauIndex().Index != column->index().Value;
      });
      if (Entity* top = TopOf(SortedByIndex(cards))) top->isBackSide(false);
    }
  }
};

// A column closes up when cards are picked up from it, and takes them back when they return.
class LastCardInTableauLogic final : public ReactiveLogic {
 public:
  explicit LastCardInTableauLogic(Context& context)
      : ReactiveLogic(context, Query::Drag.SetOrRemoved()) {}

 private:
  bool Accept(const Entity& card) override { return card.hasTableauIndex(); }

  void Handle(std::span<Entity* const> cards) override {
    // Only the column of the first card is laid out, so the cards picked up or put back together
    // are taken to share a column. A move to another column also changes TableauIndex, which
    // TableauAnyChangedLogic answers.
    if (const Entity* column = GetTableauByCard(_context, *cards.front())) {
      UpdateTableau(_context, *column, Motion::Glide);
    }
  }
};

}  // namespace

SortOutFeature::SortOutFeature(Context& context) {
  Add<TableauAnyChangedLogic>(context);
  Add<TableauPositionChangedLogic>(context);
  Add<WasteChangedLogic>(context);
  Add<StockChangedLogic>(context);
  Add<StockPositionChangedLogic>(context);
  Add<FoundationChangedLogic>(context);
  Add<FoundationPositionChangedLogic>(context);
  Add<FoundationIndexRemovedLogic>(context);
  Add<UncoverLastTableauCardLogic>(context);
  Add<LastCardInTableauLogic>(context);
}

}  // namespace tessera
