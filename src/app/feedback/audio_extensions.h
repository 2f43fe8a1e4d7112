// Asks for a sound. `AudioFeature` plays it at its next turn, if sounds are on.
#pragma once

#include "ecs/context.h"

namespace tessera::AudioExtensions {

void Play(Context& context, Shared<AudioClip> clip, float volume);

void PlayButtonClickSound(Context& context);
void PlayWrongMove(Context& context);
void PlayCategoryComplete(Context& context);
void PlayFinalCategoryComplete(Context& context);
void PlayPopulateCards(Context& context);
void PlayClickOnStockWithCards(Context& context);
void PlayMatchInTableau(Context& context);
void PlayMatchInFoundation(Context& context);
void PlayReturnToStock(Context& context);
void PlayPurchase(Context& context);
void PlayReward(Context& context);
void PlayLevelComplete(Context& context);
void PlayRemoveJoker(Context& context);
void PlayAddCoins(Context& context);
void PlayDefaultCardSound(Context& context);

}  // namespace tessera::AudioExtensions
