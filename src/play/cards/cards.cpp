/*
 * Creates an entity for each card record of the current level, gives it a view and later deals the
 * cards that wait in the stock. Building creates the whole set first and binds the views
 * afterwards. A card whose record is marked for populating stays in the stock until StartPopulate
 * or the delayed routine reaches Deal, which looks up its place in the initial records. Both ways
 * of dealing share Deal, so they leave the cards and the level's history in the same state.
 */
#include "play/cards/cards.h"

#include "app/savedata/savedata_extensions.h"
#include "app/util/helpers.h"
#include "app/view/entity_extensions.h"
#include "levels/puzzle_type.h"
#include "play/cards/card_queries.h"
#include "play/cards/card_records.h"
#include "play/level/level.h"
#include "play/moves/drops.h"
#include "play/sounds/sounds.h"

namespace tessera {
namespace {

using namespace CardExtensions;

// Dealt cards fly out of the stock at different speeds.
constexpr float kFastestDealSeconds = 0.2f;
constexpr float kSlowestDealSeconds = 0.5f;
constexpr double kDelayedDealSeconds = 0.1;

// Behind the cards and piles.
constexpr float kFieldDepth = 1;

// Reads the card's position, so it must come after CreateCardEntity, which sets one on both of its
// paths. The puzzle type of the level, not the card, decides between the two prefabs.
void BindCardView(Context& context, Entity& card) {
  const bool pictures = PuzzleTypeExtensions::GetPuzzleType(context) == PuzzleType::Images;
  EntityExtensions::SetPrefab(card, context, pictures ? "CardView2" : "CardView",
                              {.position = Vec3(card.position().Value, 0)});
}

class CardsCreateLogic final : public BuildTableLogic {
 public:
  using BuildTableLogic::BuildTableLogic;

 private:
  void Build() override {
    // Dereferenced at once, so the stock entity has to exist before the cards are built.
    const Entity& stock = *GetStock(_context);
    Entities cards;
    for (const CardSavedata& record : _context.levelSavedata().Value->current.cards) {
      Entity& card = CreateCardEntity(_context, record, !record.isPopulate);
      // Places the view on the stock, so that the card's first glide begins there rather than at
      // its destination.
      if (record.isPopulate && stock.hasPosition()) card.SetViewPosition(stock.position().Value);
      cards.push_back(&card);
    }
    // A view counts the other cards of its category, so all exist before the first is bound.
    for (Entity* card : cards) BindCardView(_context, *card);
  }
};

// For a card that joins the table later: a joker.
class SetCardPrefabLogic final : public ReactiveLogic {
 public:
  explicit SetCardPrefabLogic(Context& context) : ReactiveLogic(context, Query::Card) {}

 private:
  bool Accept(const Entity& card) override {
    // The missing prefab id keeps cards that already have a view from being bound again. The saved
    // level must be present because Build works from it and a view belongs to a level.
    return card.isCard() && !card.hasPrefabId() && _context.hasLevelSavedata();
  }

  void Handle(std::span<Entity* const> cards) override {
    for (Entity* card : cards) BindCardView(_context, *card);
  }
};

class FieldViewCreateLogic final : public BuildTableLogic {
 public:
  using BuildTableLogic::BuildTableLogic;

 private:
  void Build() override {
    EntityExtensions::SetPrefab(CreateLevelEntity("FieldView"), _context, "FieldView",
                                {.position = {0, 0, kFieldDepth}});
  }
};

}  // namespace

// The triggering entity is only a signal; the cards to deal are found by their Populate mark.
void PopulateCardsLogic::Handle(std::span<Entity* const>) {
  Deal(_context.Select(Query::AllOf(Query::Card, Query::Populate)).GetEntities());
}

// The handles are taken by value so that the list survives the wait inside the coroutine.
Routine PopulateCardsLogic::Start(std::vector<engine::Handle<Entity>> cards) {
  co_await Seconds(kDelayedDealSeconds);
  Entities remaining;
  for (const auto& card : cards) {
    // A card may have been destroyed during the wait, so only handles that still resolve are
    // dealt.
    if (card) remaining.push_back(card.get());
  }
  Deal(remaining);
}

void PopulateCardsLogic::Deal(std::span<Entity* const> cards) {
  if (cards.empty()) return;
  for (Entity* card : cards) {
    // Keeps IsPlayerMove false for the changes that follow, so being dealt does not count as a
    // move.
    card->isDontDecreaseRemainingMoves(true);
    // Each card draws its own duration, from 0.2 to 0.5 seconds. StartViewPositionMoveToLogic
    // reads it when the card's position changes.
    card->SetViewPositionMoveDuration(helpers::Random(kFastestDealSeconds, kSlowestDealSeconds));
    auto& initials = _context.levelSavedata().Value->current.initials;
    // The place comes from the initial records, matched by unique id. A card with no record there
    // keeps its pile and index and only loses its mark.
    if (const CardSavedata* dealt = FindRecord(initials, card->uniqueId().Value)) {
      PopulateCardEntity(*card, *dealt);
    }
    card->isPopulate(false);
  }
  SavedataExtensions::ClearLevelSavedataHistory(_context);
}

CardsFeature::CardsFeature(Context& context) {
  Add<SoundPopulateCardsLogic>(context);
  Add<PopulateCardsLogic>(context);
  Add<CardsCreateLogic>(context);
  Add<SetCardPrefabLogic>(context);
  Add<FieldViewCreateLogic>(context);
  Add<WrongMoveLogic>(context);
}

}  // namespace tessera
