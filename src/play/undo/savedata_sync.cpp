/*
 * Copies changes on the table into the current state of the level's savedata. One template serves
 * the card fields, with an instance for each pair of component and record field, and a separate
 * logic copies the move count. Captured snapshots take another path: they are appended to the undo
 * history, which is then set again so that logics watching it react.
 */
#include "play/undo/savedata_sync.h"

#include "play/cards/card_records.h"

namespace tessera {
namespace {

using namespace CardExtensions;

// Copies one component of a card into one field of its record.
template <int kComponent, auto kField>
class CardMirrorLogic final : public ReactiveLogic {
 public:
  // Removal is watched as well as setting, so that a card leaving the stock, for example, also
  // changes its record.
  explicit CardMirrorLogic(Context& context)
      : ReactiveLogic(context, Query::Of(kComponent).SetOrRemoved()) {}

 private:
  // Records are found by unique id, so a card without one cannot be mirrored. Changes made while
  // no level savedata exists are not made up for later by this logic.
  bool Accept(const Entity& card) override {
    return card.isCard() && card.hasUniqueId() && _context.hasLevelSavedata();
  }

  void Handle(std::span<Entity* const> cards) override {
    for (const Entity* card : cards) {
      // Taken by reference, so the write lands in the savedata itself.
      auto& records = _context.levelSavedata().Value->current.cards;
      // A card without a record is skipped; no record is added for it.
      if (CardSavedata* record = FindRecord(records, card->uniqueId().Value)) {
        // Captures the whole card but takes over a single field. The instance for InStock writes
        // only isInStock and leaves the rest to the other instances, so component and field must
        // belong together, or changes would be written to the wrong place or missed.
        record->*kField = CaptureCard(*card).*kField;
      }
    }
  }
};

namespace Id = ComponentIds;
using Record = CardSavedata;
using SavedataSyncIndexLogic = CardMirrorLogic<Id::Index, &Record::index>;
using SavedataSyncBackSideLogic = CardMirrorLogic<Id::BackSide, &Record::isBackSide>;
using SavedataSyncInStockLogic = CardMirrorLogic<Id::InStock, &Record::isInStock>;
using SavedataSyncInWasteLogic = CardMirrorLogic<Id::InWaste, &Record::isInWaste>;
using SavedataSyncTableauIndexLogic = CardMirrorLogic<Id::TableauIndex, &Record::tableauIndex>;
using SavedataSyncInPlayLogic = CardMirrorLogic<Id::InPlay, &Record::isInPlay>;
using SavedataSyncFoundationIndexLogic =
    CardMirrorLogic<Id::FoundationIndex, &Record::foundationIndex>;
using SavedataSyncInvisibleLogic = CardMirrorLogic<Id::Invisible, &Record::isInvisible>;
using SavedataSyncPopulateLogic = CardMirrorLogic<Id::Populate, &Record::isPopulate>;
using SavedataSyncCoveredLogic = CardMirrorLogic<Id::Covered, &Record::isCovered>;

class SavedataSyncRemainingMovesLogic final : public ReactiveLogic {
 public:
  explicit SavedataSyncRemainingMovesLogic(Context& context)
      : ReactiveLogic(context, Query::RemainingMoves) {}

 private:
  bool Accept(const Entity& counter) override {
    return counter.hasRemainingMoves() && _context.hasLevelSavedata();
  }

  void Handle(std::span<Entity* const>) override {
    _context.levelSavedata().Value->current.remainingMoves = _context.remainingMoves().Value;
  }
};

class SavedataSyncSnapshotLogic final : public ReactiveLogic {
 public:
  explicit SavedataSyncSnapshotLogic(Context& context) : ReactiveLogic(context, Query::Snapshot) {}

 private:
  bool Accept(const Entity& snapshot) override {
    // The history has to exist before a snapshot arrives, since this logic only appends and does
    // not create one.
    return snapshot.hasSnapshot() && _context.hasLevelSavedata() && _context.hasLevelStateHistory();
  }

  void Handle(std::span<Entity* const> snapshots) override {
    const auto history = _context.levelStateHistory().Value;
    // Stores a copy of the state, so the history does not depend on the snapshot entity living on.
    // Only the first snapshot of a batch is taken.
    history->states.push_back(*snapshots.front()->snapshot().Value);
    // Appending through the pointer changes the list without the context noticing. Setting the
    // same pointer again announces the change, and the undo availability is worked out anew.
    _context.SetLevelStateHistory(history);
  }
};

}  // namespace

// A further card field is mirrored only once it has both an alias above and an Add here.
SyncSavedataFeature::SyncSavedataFeature(Context& context) {
  Add<SavedataSyncIndexLogic>(context);
  Add<SavedataSyncBackSideLogic>(context);
  Add<SavedataSyncInStockLogic>(context);
  Add<SavedataSyncInWasteLogic>(context);
  Add<SavedataSyncTableauIndexLogic>(context);
  Add<SavedataSyncInPlayLogic>(context);
  Add<SavedataSyncFoundationIndexLogic>(context);
  Add<SavedataSyncRemainingMovesLogic>(context);
  Add<SavedataSyncSnapshotLogic>(context);
  Add<SavedataSyncInvisibleLogic>(context);
  Add<SavedataSyncPopulateLogic>(context);
  Add<SavedataSyncCoveredLogic>(context);
}

}  // namespace tessera
