// The sound of each event.
#pragma once

#include "app/config/scriptable_config.h"
#include "engine/audio/audio.h"

namespace tessera {

// Holds one clip for each sound, with no default set here: a clip stays empty until something
// assigns it. ScriptableConfig wraps the struct and Fields lists its members, so a new sound needs
// both a member and a line in Fields.
struct IAudioConfig {
  engine::Asset<engine::AudioClip> ButtonClick;
  engine::Asset<engine::AudioClip> WrongMove;
  engine::Asset<engine::AudioClip> CategoryComplete;
  engine::Asset<engine::AudioClip> FinalCategoryComplete;
  engine::Asset<engine::AudioClip> PopulateCards;
  engine::Asset<engine::AudioClip> ClickOnStockWithCards;
  engine::Asset<engine::AudioClip> MatchInTableau;
  engine::Asset<engine::AudioClip> MatchInFoundation;
  engine::Asset<engine::AudioClip> ReturnToStock;
  engine::Asset<engine::AudioClip> Purchase;
  engine::Asset<engine::AudioClip> Reward;
  engine::Asset<engine::AudioClip> LevelComplete;
  engine::Asset<engine::AudioClip> RemoveJoker;
  engine::Asset<engine::AudioClip> AddCoins;

  // Pairs each clip with a key that repeats the member's name. The keys are plain strings that the
  // compiler does not check against the members, so a rename has to be made in both places by
  // hand.
  void Fields(engine::FieldList& field) {
    field("ButtonClick", ButtonClick);
    field("WrongMove", WrongMove);
    field("CategoryComplete", CategoryComplete);
    field("FinalCategoryComplete", FinalCategoryComplete);
    field("PopulateCards", PopulateCards);
    field("ClickOnStockWithCards", ClickOnStockWithCards);
    field("MatchInTableau", MatchInTableau);
    field("MatchInFoundation", MatchInFoundation);
    field("ReturnToStock", ReturnToStock);
    field("Purchase", Purchase);
    field("Reward", Reward);
    field("LevelComplete", LevelComplete);
    field("RemoveJoker", RemoveJoker);
    field("AddCoins", AddCoins);
  }
};

using ScriptableAudioConfig = ScriptableConfig<IAudioConfig>;

}  // namespace tessera
