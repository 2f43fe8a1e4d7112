/*
 * Turns each named game event into a request entity that carries a clip and a volume. The named
 * functions pass a pointer to a member of the audio configuration to Cue, which picks the clip and
 * hands it to Play. Nothing sounds here: PlayOneShotAudioLogic later plays and destroys the
 * request. Without a configuration, no request is made.
 */
#include "app/feedback/audio_extensions.h"

#include "app/config/audio_config.h"

namespace tessera::AudioExtensions {
namespace {

bool HasConfig(Context& context) { return context.hasAudioConfig() && context.audioConfig().Value; }

// Takes a pointer to a member, not a clip, so that the configuration is touched only after the
// check. The clip is then played at full volume, 1.
void Cue(Context& context, Shared<AudioClip> IAudioConfig::*clip) {
  if (HasConfig(context)) Play(context, *context.audioConfig().Value.*clip, 1);
}

}  // namespace

void Play(Context& context, Shared<AudioClip> clip, float volume) {
  // Checked again because Play is also public and can be called with a clip from elsewhere.
  if (!HasConfig(context)) return;
  Entity& request = context.CreateEntity("Entity");
  request.SetAudioClip(std::move(clip));
  request.SetVolume(volume);
}

void PlayButtonClickSound(Context& context) { Cue(context, &IAudioConfig::ButtonClick); }
void PlayWrongMove(Context& context) { Cue(context, &IAudioConfig::WrongMove); }
void PlayCategoryComplete(Context& context) { Cue(context, &IAudioConfig::CategoryComplete); }
void PlayFinalCategoryComplete(Context& context) {
  Cue(context, &IAudioConfig::FinalCategoryComplete);
}
void PlayPopulateCards(Context& context) { Cue(context, &IAudioConfig::PopulateCards); }
void PlayClickOnStockWithCards(Context& context) {
  Cue(context, &IAudioConfig::ClickOnStockWithCards);
}
void PlayMatchInTableau(Context& context) { Cue(context, &IAudioConfig::MatchInTableau); }
void PlayMatchInFoundation(Context& context) { Cue(context, &IAudioConfig::MatchInFoundation); }
void PlayReturnToStock(Context& context) { Cue(context, &IAudioConfig::ReturnToStock); }
void PlayPurchase(Context& context) { Cue(context, &IAudioConfig::Purchase); }
void PlayReward(Context& context) { Cue(context, &IAudioConfig::Reward); }
void PlayLevelComplete(Context& context) { Cue(context, &IAudioConfig::LevelComplete); }
void PlayRemoveJoker(Context& context) { Cue(context, &IAudioConfig::RemoveJoker); }
void PlayAddCoins(Context& context) { Cue(context, &IAudioConfig::AddCoins); }
// Shares its clip with PlayClickOnStockWithCards, so replacing that clip changes both sounds.
void PlayDefaultCardSound(Context& context) { Cue(context, &IAudioConfig::ClickOnStockWithCards); }

}  // namespace tessera::AudioExtensions
