// A player who does anything at any moment: touches, drags, boosters, pop-ups, ads that fail,
// windows that change, pauses and relaunches. The rules that must hold are checked after every
// frame. CI plays a few seeds briefly; a long run is
//
//   TESSERA_RANDOM_FRAMES=2000000 TESSERA_RANDOM_SEED=7 test-game --gtest_filter='RandomPlayer*'
#include <cstdlib>
#include <map>
#include <random>
#include <set>

#include <fmt/ranges.h>

#include "app/economy/item_types.h"
#include "app/view/host_button.h"
#include "engine/render/camera.h"
#include "engine/sdk/local/local_settings.h"
#include "play/cards/card_queries.h"
#include "play/level/tutorial_extensions.h"
#include "support/game/player.h"
#include "support/game/tutorial.h"

namespace tessera {
namespace {

using namespace CardExtensions;

// Enough to pay out the coins for a long level's spare moves, which sits behind a blocker.
constexpr double kLongestBlockSeconds = 60;
// Used for each brief seed unless the environment gives a number of frames.
constexpr int kBriefFrames = 4000;
constexpr std::uint64_t kBriefSeeds[] = {1, 2, 3};

// Empty when the variable is not set; text that does not start with a number counts as 0.
std::optional<long long> FromEnvironment(const char* name) {
  const char* text = std::getenv(name);
  return text ? std::optional(std::atoll(text)) : std::nullopt;
}

// Screens that take every touch while they show, and that the player cannot close.
constexpr std::string_view kBlockers[] = {"LoadingScreen", "LevelLoadingView",
                                          "InvisibleBlockScreenView", "BlockScreenView",
                                          "PreAdScreenView"};
// An ad blocks the game for as long as the player watches it.
constexpr std::string_view kAds[] = {"InterstitialPlaceholder", "RewardedPlaceholder"};

// Act picks one action at random, and the frames that action runs each end in Check, through the
// hook set in the constructor. A broken rule is thrown by Fail from inside the frame. All choices
// come from one generator, so a seed stands for a whole sequence of play.
class RandomPlayer : public Table {
 public:
  explicit RandomPlayer(std::uint64_t seed) : _random(seed) {
    afterEachFrame = [this] { Check(); };
  }
  // The hook holds this object, whose own members are gone by the time the base class is torn
  // down, so it is taken off first.
  ~RandomPlayer() { afterEachFrame = nullptr; }

  // Three starts in four skip the tutorial and begin at a level from 2 to 61; the others are a new
  // game. The saved game is changed before Launch, which starts from it.
  void Begin() {
    GameSavedata& game = *savedata().data.game;
    if (Below(4) > 0) {
      game.level->id = 2 + Below(60);
      game.tutorial = {.isActive = false, .isMeetJokerShown = Below(2) == 0};
    }
    Launch();
  }

  void Play(long long frames) {
    constexpr long long kReportEvery = 250'000;
    // Counts frames, which Check adds up, and not actions. An action that is under way is
    // finished, so a run may end some frames late.
    for (long long report = kReportEvery; _frames < frames;) {
      if (_frames >= report) {
        fmt::print("{} frames, {} levels won\n", _frames, _wins);
        // Shows the progress at once even when the output goes to a file or a pipe.
        std::fflush(stdout);
        report += kReportEvery;
      }
      Act();
      _history.push_back(_lastAction);
      // Keeps the last 12 actions for the report of a failure.
      if (_history.size() > 12) _history.erase(_history.begin());
    }
  }

  long long frames() const { return _frames; }
  const std::vector<std::string>& history() const { return _history; }
  int wins() const { return _wins; }

 private:
  // The count must be above zero, so callers with a list check first that it is not empty.
  int Below(int count) { return static_cast<int>(_random() % static_cast<std::uint64_t>(count)); }
  // Takes the upper 24 bits of the 64, as many as a float holds exactly, and divides by 2^24, so
  // the fraction runs from 0 to just below 1.
  float Between(float low, float high) {
    return low + (high - low) * static_cast<float>(_random() >> 40) / static_cast<float>(1 << 24);
  }
  Vec2 AnyPoint() {
    const Vec2 size(screen.size());
    return {Between(0, size.x), Between(0, size.y)};
  }
  // Asks first whether there is a context, as between a stop and a launch there may be none.
  bool IsInLevel() const { return Context::Exists() && context().hasWorldId(); }

  // The limits add up, so a share is the distance from the limit before: 45 in 100 are sensible
  // moves, 57 - 45 = 12 are drags, and the last roll, 99, is the crash. A new action has to take
  // its share from others.
  void Act() {
    const int roll = Below(100);
    if (roll < 45) return MoveAsAPlayerWould();
    if (roll < 57) return DragACard();
    if (roll < 62)
      return Do("tap stock", [&] {
        if (IsInLevel()) TapStock();
      });
    if (roll < 76) return TapAButton();
    if (roll < 82) return Do("tap anywhere", [&] { Tap(AnyPoint()); });
    if (roll < 87) return Do("wait", [&] { RunFor(Between(0, 2)); });
    if (roll < 90) return Resize();
    if (roll < 93) return Pause();
    if (roll < 95) return SpoilAds();
    if (roll < 97) return Do("rich", [&] { SetCoins(); });
    if (roll < 99) return Do("relaunch", [&] { RelaunchAndCompare(); });
    // Stops without Quit, unlike the relaunch above, and compares nothing afterwards.
    Do("crash", [&] {
      Stop();
      Launch();
    });
  }

  // The name is set before the action runs, so an action may replace it with a more exact one.
  void Do(std::string name, const std::function<void()>& action) {
    _lastAction = std::move(name);
    action();
  }

  void MoveAsAPlayerWould() {
    _lastAction = "plain move";
    // With nothing to do the turn still spends a frame, here and in the other actions, so that the
    // game moves on.
    if (!IsInLevel() || IsShown("LevelLoadingView")) return Step();
    if (TutorialExtensions::IsTutorial(context()) && IsShown("Hand")) {
      _lastAction = "lesson";
      try {
        FollowLesson(*this);
      } catch (const std::runtime_error&) {
        // Something else came first, as the player meant it to.
      }
      return;
    }
    const std::optional<PlayerMove> move = _player.NextMove(Look(*this));
    // With no move left to suggest, the plain player starts over without what it remembers.
    if (!move) {
      _player = {};
      return Step();
    }
    _lastAction =
        fmt::format("plain move {} {} {}", static_cast<int>(move->kind), move->from, move->to);
    try {
      // Qualified because the member Play would hide the free function.
      tessera::Play(*this, *move);
    } catch (const std::runtime_error&) {
      // Refused: a pop-up or a blocker was in the way, or the player misread the table.
    }
  }

  void DragACard() {
    _lastAction = "drag";
    if (!IsInLevel()) return Step();
    const Entities cards = context().Select(Query::Draggable).GetEntities();
    if (cards.empty()) return Step();
    Entity& card = *cards[Below(static_cast<int>(cards.size()))];
    const int piles = static_cast<int>(GetTableaus(context()).size());
    // One number covers three kinds of target. With 7 columns, 0 to 6 are columns, 7 to 13 the
    // slots 0 to 6, and 14 is any point of the screen, turned into the world position that the
    // other two also give.
    const int target = Below(2 * piles + 1);
    const Vec2 place = target < piles ? OnColumn(target)
                       : target < 2 * piles
                           ? OnSlot(target - piles)
                           : context().mainCamera().Value->ScreenToWorld(AnyPoint());
    _lastAction = fmt::format("drag {} to {}", card.word().Id, target);
    PickUp(card);
    // Up to five detours before the drop.
    for (int frame = Below(6); frame > 0; --frame) MoveTo(AnyPoint());
    if (Below(8) == 0) return;  // and the finger stays down until the next touch
    // The level may have ended during the detours, and then there is no table left to drop on.
    if (!IsInLevel()) return Release();
    DropAt(place);
  }

  void TapAButton() {
    _lastAction = "button";
    std::vector<Handle<HostButton>> buttons =
        Scene::Current().root().GetAllInChildren<HostButton>();
    // Leaves the buttons that are running and can be pressed, whether or not something covers
    // them.
    std::erase_if(buttons, [](const Handle<HostButton>& button) {
      return !button->isRunning() || !button->interactable();
    });
    if (buttons.empty()) return Step();
    const SceneObject& button = buttons[Below(static_cast<int>(buttons.size()))]->object();
    // Takes the name before the tap, which may remove the button.
    _lastAction = "button " + button.name();
    Tap(button);
    Step(Below(30));
  }

  // Closing saves the level, which is laid out again as the last pass left it.
  void RelaunchAndCompare() {
    // Quit comes first to let the game save, then the table is noted, and only then is the game
    // stopped, since the piles cannot be read after that.
    Quit();
    // The table is compared only if it is what the save describes: no tutorial, no deal still
    // under way, nothing in hand, and the level on the table is the very object that the saved
    // game holds.
    const bool isSaved =
        IsInLevel() && !TutorialExtensions::IsTutorial(context()) && context().hasLevelSavedata() &&
        context().levelSavedata().Value == context().gameSavedata().Value->level &&
        !context().isStartPopulate() && !IsShown("LevelLoadingView") && InHand() == "-";
    const std::string piles = isSaved ? Piles() : "";
    Stop();
    Launch();
    if (!isSaved) return;
    // The game may come back in the menu, from where the level has to be entered before its piles
    // can be compared.
    if (IsShown("PlayButton")) context().isContinue(true);
    WaitForLevel();
    if (Piles() != piles) Fail(fmt::format("{} was saved, {} came back", piles, Piles()));
  }

  void Resize() {
    static constexpr Vec2i kSizes[] = {{540, 1080}, {360, 840},  {768, 1024}, {1080, 2160},
                                       {400, 933},  {900, 1200}, {320, 480}};
    const Vec2i size = kSizes[Below(std::size(kSizes))];
    _lastAction = fmt::format("resize {}x{}", size.x, size.y);
    screen.Resize(size);
    Step();
  }

  void Pause() {
    const bool isFocus = Below(2) == 0;
    _lastAction = isFocus ? "lose focus" : "pause";
    isFocus ? SetFocused(false) : SetPaused(true);
    // Stops CheckBlockers from counting this time, in which a blocker cannot be expected to go
    // away.
    _paused = true;
    Step(1 + Below(60));
    isFocus ? SetFocused(true) : SetPaused(false);
    _paused = false;
    Step();
  }

  void SpoilAds() {
    LocalSettings& ads = LocalSettings::Current();
    // Each fault is drawn anew with one chance in three and stays until the next draw, so later
    // ads meet it.
    ads.adsHaveNoFill = Below(3) == 0;
    ads.adsFailOnDisplay = Below(3) == 0;
    _lastAction =
        fmt::format("ads: no fill {}, fail on display {}", ads.adsHaveNoFill, ads.adsFailOnDisplay);
    Step();
  }

  void SetCoins() {
    if (!Context::Exists()) return;
    if (Entity* coins = context().GetEntityWithCurrency(CurrencyType::Coins)) {
      // Either nothing, so that purchases are refused, or plenty, so that they go through.
      coins->SetAmount(Below(2) == 0 ? 0 : 5000);
    }
    Step();
  }

  // The rules, after every frame.
  void Check() {
    // Counted before any rule is checked, so that Fail names the frame it happened in.
    ++_frames;
    if (!Context::Exists() || !context().hasWorldId()) {
      // Forgets the level, so a later entry is not taken for a win.
      _levelId = 0;
      return CheckBlockers();
    }
    Context& context = this->context();
    if (context.worldId().Value != _levelId) {
      // A win shows as the id going up by one from one frame to the next within the game: 5 to 6
      // counts, while 5, the menu and then 6 does not.
      if (_levelId != 0 && context.worldId().Value == _levelId + 1) ++_wins;
      _levelId = context.worldId().Value;
    }
    CheckPlaces();
    CheckSavedLevel();
    if (context.hasRemainingMoves() && context.remainingMoves().Value < 0 &&
        !TutorialExtensions::IsTutorial(context)) {
      Fail(fmt::format("{} moves left", context.remainingMoves().Value));
    }
    CheckBlockers();
  }

  // A card in play lies in exactly one of the stock, the waste, a column or a slot, and a card out
  // of play in one at most. Within a pile no two cards in play share an index.
  void CheckPlaces() {
    std::set<std::pair<std::string, int>> taken;
    for (Entity* card : context().Select(Query::Card).entities()) {
      // Adds up four yes-or-no answers, so the sum is the number of places the card claims.
      const int places = card->isInStock() + card->isInWaste() + card->hasTableauIndex() +
                         card->hasFoundationIndex();
      if (places > 1 || (card->isInPlay() && places != 1)) {
        Fail(fmt::format("{} lies in {} places", card->name(), places));
      }
      if (!card->isInPlay()) continue;
      const std::string pile = card->isInStock()   ? "stock"
                               : card->isInWaste() ? "waste"
                               : card->hasTableauIndex()
                                   ? fmt::format("column {}", card->tableauIndex().Index)
                                   : fmt::format("slot {}", card->foundationIndex().Value);
      // The insertion fails if the pair, such as column 3 and index 0, was already taken by an
      // earlier card.
      if (!taken.emplace(pile, card->index().Value).second) {
        Fail(fmt::format("{} shares place {} of {}", card->name(), card->index().Value, pile));
      }
    }
  }

  void CheckSavedLevel() {
    // Once a level is won the saved game holds the next one, and the table is only shown.
    if (!context().hasLevelSavedata() ||
        context().levelSavedata().Value != context().gameSavedata().Value->level) {
      return;
    }
    const LevelStateSavedata& saved = context().levelSavedata().Value->current;
    // Points into the saved cards, which stay unchanged while this check runs.
    std::map<int, const CardSavedata*> records;
    for (const CardSavedata& record : saved.cards) records.emplace(record.uniqueId, &record);
    for (Entity* card : context().Select(Query::Card).entities()) {
      const auto record = records.find(card->uniqueId().Value);
      if (record == records.end()) {
        Fail(fmt::format("{} is not saved", card->name()));
        continue;
      }
      const CardSavedata& r = *record->second;
      // A card that waits to be dealt is saved at the place it is dealt to.
      if (r.isPopulate && card->isPopulate()) continue;
      // A saved index of -1 stands for none, so a card without the component must match -1.
      const bool same =
          r.index == (card->hasIndex() ? card->index().Value : -1) &&
          r.isInPlay == card->isInPlay() && r.isBackSide == card->isBackSide() &&
          r.isInWaste == card->isInWaste() && r.isInStock == card->isInStock() &&
          r.foundationIndex == (card->hasFoundationIndex() ? card->foundationIndex().Value : -1) &&
          r.tableauIndex == (card->hasTableauIndex() ? card->tableauIndex().Index : -1);
      if (!same) {
        Fail(fmt::format(
            "{} is saved elsewhere than it lies: saved {} {}{}{}{} {} {}, on the table {}",
            card->name(), r.index, r.isInPlay, r.isBackSide, r.isInWaste, r.isInStock,
            r.foundationIndex, r.tableauIndex, Piles()));
      }
    }
    // The count of moves is held to the save on each frame too, so a change of one must reach the
    // other before the frame ends.
    if (context().hasRemainingMoves() && saved.remainingMoves != context().remainingMoves().Value) {
      Fail(fmt::format("{} moves are saved, {} are left", saved.remainingMoves,
                       context().remainingMoves().Value));
    }
  }

  void CheckBlockers() {
    const bool isBlocked =
        std::ranges::any_of(kBlockers, [&](std::string_view name) { return IsShown(name); }) &&
        std::ranges::none_of(kAds, [&](std::string_view name) { return IsShown(name); });
    // Adds up unbroken blocking alone: one frame without a blocker, with an ad showing or while
    // paused sets it back to 0.
    _blockedSeconds = isBlocked && !_paused ? _blockedSeconds + kFrameSeconds : 0;
    if (_blockedSeconds > kLongestBlockSeconds) Fail("The game is stuck behind a blocker");
  }

  // Throws, as it is called from deep inside the frames of an action.
  void Fail(const std::string& what) {
    throw std::runtime_error(fmt::format("{} at frame {}", what, _frames));
  }

  std::mt19937_64 _random;
  PlainPlayer _player;
  long long _frames = 0;
  // Zero while no level is open.
  int _levelId = 0;
  int _wins = 0;
  double _blockedSeconds = 0;
  bool _paused = false;
  std::string _lastAction;
  std::vector<std::string> _history;
};

// Plays one seed in a game of its own. A failure is added without ending the test, so the other
// seeds are still played, and its message gives the seed and the latest actions.
void PlayRandomly(std::uint64_t seed, long long frames) {
  SCOPED_TRACE(fmt::format("seed {}", seed));
  RandomPlayer player(seed);
  try {
    player.Begin();
    player.Play(frames);
  } catch (const std::exception& error) {
    ADD_FAILURE() << error.what() << "\nseed " << seed << ", after "
                  << fmt::format("{}", fmt::join(player.history(), ", "));
    return;
  }
  fmt::print("seed {}: {} frames, {} levels won\n", seed, player.frames(), player.wins());
}

TEST(RandomPlayer, KeepsEveryRuleOfTheGameWhateverItDoes) {
  const std::optional<long long> frames = FromEnvironment("TESSERA_RANDOM_FRAMES");
  // A seed from the environment is played alone, in place of the brief ones; the number of frames
  // applies either way.
  if (const std::optional<long long> seed = FromEnvironment("TESSERA_RANDOM_SEED")) {
    return PlayRandomly(*seed, frames.value_or(kBriefFrames));
  }
  for (const std::uint64_t seed : kBriefSeeds) PlayRandomly(seed, frames.value_or(kBriefFrames));
}

}  // namespace
}  // namespace tessera
