/*
 * Shows the screen of the place that the player enters, clears the place that is left and records
 * which of the two is current. The setup logics mark their screen as belonging to its place, and
 * `LeavePlace` later finds it by that mark; any other entity with the same mark goes the same way.
 * Entering and leaving are separate requests, so entering one place does not by itself clear the
 * other.
 */
#include "play/level/places.h"

#include "app/screens/context_extensions.h"
#include "play/level/game_state_type.h"

namespace tessera {
namespace {

class MainMenuViewSetupLogic final : public ReactiveLogic {
 public:
  explicit MainMenuViewSetupLogic(Context& context)
      : ReactiveLogic(context, Query::EnterMainMenu) {}

 private:
  bool Accept(const Entity&) override { return _context.isEnterMainMenu(); }

  void Handle(std::span<Entity* const>) override {
    // The mark lets `MainMenuCleanupLogic` destroy the screen on the way out.
    ContextExtensions::ShowMainMenuView(_context).isCleanupOnExitMainMenu(true);
  }
};

class MainMenuCleanupLogic final : public ReactiveLogic {
 public:
  explicit MainMenuCleanupLogic(Context& context) : ReactiveLogic(context, Query::ExitMainMenu) {}

 private:
  bool Accept(const Entity& entity) override { return entity.isExitMainMenu(); }

  void Handle(std::span<Entity* const>) override {
    LeavePlace(_context, Query::CleanupOnExitMainMenu, Query::DoNotCloseOnLevelExitMainMenu);
  }
};

class GameViewSetupLogic final : public ReactiveLogic {
 public:
  explicit GameViewSetupLogic(Context& context) : ReactiveLogic(context, Query::EnterLevel) {}

 private:
  bool Accept(const Entity& entity) override { return entity.hasEnterLevel(); }

  void Handle(std::span<Entity* const>) override {
    ContextExtensions::ShowGameView(_context).isCleanupOnExitLevel(true);
  }
};

class GameStateLogic final : public ReactiveLogic {
 public:
  explicit GameStateLogic(Context& context)
      : ReactiveLogic(context, Query::AnyOf(Query::EnterLevel, Query::EnterMainMenu)) {}

 private:
  bool Accept(const Entity& entity) override {
    return entity.hasEnterLevel() || entity.isEnterMainMenu();
  }

  void Handle(std::span<Entity* const>) override {
    // If both requests are present, the main menu wins.
    _context.SetGameStateType(_context.isEnterMainMenu() ? GameStateType::MainMenu
                                                         : GameStateType::PlayLevel);
  }
};

}  // namespace

void LeavePlace(Context& context, const Query& belongs, const Query& stayOpen) {
  // `stayOpen` spares a view from being closed, not from destruction: one that also matches
  // `belongs` is still marked destroyed.
  for (Entity* entity : context.Select(belongs).GetEntities()) entity->isDestroyed(true);
  for (Entity* view : context.Select(Query::Open.NoneOf(stayOpen)).GetEntities()) {
    view->isOpen(false);
  }
}

MainMenuFeature::MainMenuFeature(Context& context) {
  Add<MainMenuViewSetupLogic>(context);
  Add<MainMenuCleanupLogic>(context);
}

GameViewFeature::GameViewFeature(Context& context) { Add<GameViewSetupLogic>(context); }

GameStateFeature::GameStateFeature(Context& context) { Add<GameStateLogic>(context); }

}  // namespace tessera
