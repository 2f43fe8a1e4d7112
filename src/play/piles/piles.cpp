/*
 * Creates the stock, the columns and the foundation slots of a level, and places them whenever the
 * play area changes. Creation gives a pile its kind, size and prefab, and in a row also its index.
 * The adjusting logics later find the piles by kind and turn the index into a place. The features
 * at the end put these steps in order, with the rules for taps and drops last.
 */
#include "play/piles/piles.h"

#include "app/util/debug.h"
#include "app/view/entity_extensions.h"
#include "ecs/idle_logic.h"
#include "levels/database/level_desc.h"
#include "levels/puzzle_type.h"
#include "play/cards/card_queries.h"
#include "play/cards/view_motion.h"
#include "play/level/level.h"
#include "play/moves/drops.h"
#include "play/moves/stock_tap.h"
#include "play/piles/play_area.h"
#include "play/sounds/sounds.h"

namespace tessera {
namespace {

using namespace CardExtensions;
using namespace PlayAreaExtensions;

class StockCreateLogic final : public BuildTableLogic {
 public:
  using BuildTableLogic::BuildTableLogic;

 private:
  void Build() override {
    Entity& stock = CreateLevelEntity("Stock");
    stock.isStock(true);
    stock.isClickable(true);
    stock.SetSize(GetCardSize(_context));
    EntityExtensions::SetPrefab(stock, _context, "StockView");
  }
};

// Builds one pile for each column of the level.
class RowCreateLogic : public BuildTableLogic {
 public:
  using BuildTableLogic::BuildTableLogic;

 protected:
  // The kind is passed as a pointer to the setter of its flag, so one loop can build columns as
  // well as slots.
  void BuildRow(std::string_view name, void (Entity::*isKind)(bool), const std::string& prefab) {
    // Only the number of entries matters here, not the word counts in them. Slots are built from
    // it too, so there are as many slots as columns: four entries give piles 0 to 3 of each kind.
    const int piles = std::ssize(GetTableDesc(_context).TableauColumnWordsCount);
    for (int i = 0; i < piles; ++i) {
      Entity& pile = CreateLevelEntity(fmt::format("{}{}", name, i));
      (pile.*isKind)(true);
      // Sets the pile's place in its row, and for a column it is also the number that its cards
      // carry as their tableau index. It has to start at 0 and have no gaps.
      pile.SetIndex(i);
      pile.SetSize(GetCardSize(_context));
      EntityExtensions::SetPrefab(pile, _context, prefab);
    }
  }
};

class TableauCreateLogic final : public RowCreateLogic {
 public:
  using RowCreateLogic::RowCreateLogic;

 private:
  void Build() override { BuildRow("TableauView", &Entity::isTableau, "TableauView"); }
};

class FoundationCreateLogic final : public RowCreateLogic {
 public:
  using RowCreateLogic::RowCreateLogic;

 private:
  void Build() override {
    // Only the prefab depends on the kind of puzzle. Names, indices and flags are the same for
    // both.
    const bool pictures = PuzzleTypeExtensions::GetPuzzleType(_context) == PuzzleType::Images;
    BuildRow("FoundationView", &Entity::isFoundation,
             pictures ? "FoundationView2" : "FoundationView");
  }
};

class StockPlayAreaAdjustLogic final : public PlayAreaAdjustLogic {
 public:
  using PlayAreaAdjustLogic::PlayAreaAdjustLogic;

 private:
  void Adjust() override {
    Entity* stock = GetStock(_context);
    if (!stock) return Debug::Error("StockPlayAreaAdjustLogic: no stock entity!");
    // Moved at once and not in a glide, because the whole table is being fitted anew.
    MoveTo(*stock, GetStockPlace(_context), Motion::Instant);
  }
};

class TableauPlayAreaAdjustLogic final : public PlayAreaAdjustLogic {
 public:
  using PlayAreaAdjustLogic::PlayAreaAdjustLogic;

 private:
  void Adjust() override {
    const Entities columns = GetTableaus(_context);
    if (columns.empty()) return Debug::Error("TableauPlayAreaAdjustLogic: no tableau entity!");
    // Goes by each column's own index, so the order in which the columns are returned doesn't
    // matter.
    for (Entity* column : columns) {
      MoveTo(*column, GetTableauPlace(_context, column->index().Value), Motion::Instant);
    }
  }
};

class FoundationPlayAreaAdjustLogic final : public PlayAreaAdjustLogic {
 public:
  using PlayAreaAdjustLogic::PlayAreaAdjustLogic;

 private:
  void Adjust() override {
    const Entities slots = GetFoundations(_context);
    if (slots.empty()) return Debug::Error("FoundationPlayAreaAdjustLogic: no foundation entity!");
    for (Entity* slot : slots) {
      MoveTo(*slot, GetFoundationPlace(_context, slot->index().Value), Motion::Instant);
    }
  }
};

// The cards of these piles are only ever dragged.
using ClickOnWasteLogic = IdleReactiveLogic;
using ClickOnTableauLogic = IdleReactiveLogic;

}  // namespace

StockFeature::StockFeature(Context& context) {
  // Added ahead of the tap rule, so that it runs while stock and waste are still as the tap found
  // them.
  Add<SoundClickOnStockLogic>(context);
  Add<StockCreateLogic>(context);
  Add<StockPlayAreaAdjustLogic>(context);
  Add<ClickOnStockLogic>(context);
  Add<ClickOnWasteLogic>(context, Query::Click);
}

TableauFeature::TableauFeature(Context& context) {
  Add<TableauCreateLogic>(context);
  Add<TableauPlayAreaAdjustLogic>(context);
  Add<ClickOnTableauLogic>(context, Query::Drag.Removed());
  Add<DropCardOnTableauLogic>(context);
}

// Has to run after the columns' feature. Both judge the same drop, and a foundation wins by
// judging last.
FoundationFeature::FoundationFeature(Context& context) {
  Add<FoundationCreateLogic>(context);
  Add<FoundationPlayAreaAdjustLogic>(context);
  Add<DropCardOnFoundationLogic>(context);
}

}  // namespace tessera
