// All that the rules ask of the view scripts above them, which implement these.
#pragma once

namespace engine {
class RectTransform;
}

namespace tessera {

// The script of the "GameView" screen.
class IGameView {
 public:
  // The part of the screen that the table is fitted into.
  virtual const engine::RectTransform& gameAreaTransform() const = 0;

 protected:
  ~IGameView() = default;
};

// The script of the "MovesView" counter.
class IMovesView {
 public:
  // Shows that a spare move has been turned into this many coins.
  virtual void AddCoinsEffect(double amount) = 0;

 protected:
  ~IMovesView() = default;
};

}  // namespace tessera
