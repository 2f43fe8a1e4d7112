/*
 * Plays requested sounds and haptics, and keeps the music, sound and haptic switches in step with
 * the saved settings. Each switch is a unique flag on the context: it is filled from the save at
 * the start, and each later change is copied back and a write requested. Other code asks for
 * feedback by setting a component, which the reactive logics here pick up at their turn. The saved
 * data must therefore be on the context before these logics initialize.
 */
#include "app/feedback/feedback_features.h"

#include "app/features/features.h"
#include "app/feedback/haptic_extensions.h"
#include "app/savedata/savedata.h"
#include "app/view/entity_extensions.h"
#include "engine/audio/audio_source.h"
#include "engine/sdk/haptics.h"

namespace tessera {
namespace {

// Sets a unique flag from a saved setting at the start, and saves each change of the flag.
class SettingSavedataLogic : public ReactiveLogic, public IInitializeLogic {
 public:
  void Initialize() override { _setFlag(_context, setting()); }

 protected:
  using SetFlag = void (*)(Context&, bool);

  // Reacts both when the flag is set and when it is removed, since switching off is a removal. The
  // selection is kept to tell which of the two now holds.
  SettingSavedataLogic(Context& context, const Query& flag, SetFlag setFlag,
                       bool SettingsSavedata::*setting)
      : ReactiveLogic(context, flag.SetOrRemoved()),
        _holders(context.Select(flag)),
        _setFlag(setFlag),
        _setting(setting) {}

 private:
  // Returns a reference into the saved data itself, so the assignment in Handle changes the save
  // in memory.
  bool& setting() const { return _context.savedata().Value->data.settings.*_setting; }

  // Ignores the entities passed in and reads the present state: a holder means on, none means off.
  // If the flag went on and off again before this turn, off is saved.
  void Handle(std::span<Entity* const>) override {
    setting() = _holders.GetSingleEntity() != nullptr;
    _context.isSavedataWrite(true);
  }

  const Selection& _holders;
  SetFlag _setFlag;
  bool SettingsSavedata::*_setting;
};

class MusicSavedataLogic final : public SettingSavedataLogic {
 public:
  // The lambda captures nothing, which lets it convert to the plain function pointer SetFlag.
  explicit MusicSavedataLogic(Context& context)
      : SettingSavedataLogic(
            context, Query::MusicEnabled, [](Context& ctx, bool isOn) { ctx.isMusicEnabled(isOn); },
            &SettingsSavedata::musicEnabled) {}
};

class SoundsSavedataLogic final : public SettingSavedataLogic {
 public:
  explicit SoundsSavedataLogic(Context& context)
      : SettingSavedataLogic(
            context, Query::SoundsEnabled,
            [](Context& ctx, bool isOn) { ctx.isSoundsEnabled(isOn); },
            &SettingsSavedata::soundsEnabled) {}
};

// It runs after the frame's write, so its change is stored with the next one.
class HapticSavedataLogic final : public SettingSavedataLogic {
 public:
  explicit HapticSavedataLogic(Context& context)
      : SettingSavedataLogic(
            context, Query::HapticEnabled,
            [](Context& ctx, bool isOn) { ctx.isHapticEnabled(isOn); },
            &SettingsSavedata::hapticEnabled) {}
};

class AudioSourceView final : public HostView {
  void Fields(FieldList& field) override { field("Source", _source); }
  // Gives the linked entity its audio source, which PlayOneShotAudioLogic::Source reads.
  void Set() override { _linkedEntity->SetAudioSource(_source); }

  Handle<AudioSource> _source;
};
REGISTER_SCRIPT(AudioSourceView);

class PlayOneShotAudioLogic final : public ReactiveLogic {
 public:
  explicit PlayOneShotAudioLogic(Context& context) : ReactiveLogic(context, Query::AudioClip) {}

 private:
  void Handle(std::span<Entity* const> requests) override {
    for (Entity* request : requests) {
      // Checked when the request is played, not when it is made.
      if (_context.isSoundsEnabled()) {
        Source().PlayOneShot(request->audioClip().Value,
                             request->hasVolume() ? request->volume().Value : 1);
      }
      // Done with sounds off as well, so that unplayed requests do not pile up.
      request->isDestroyed(true);
    }
  }

  // Creates the source on first use and keeps it for later sounds. An entity already marked as
  // destroyed is replaced, even though it may still exist.
  const AudioSource& Source() {
    if (!_sourceEntity || _sourceEntity->isDestroyed()) {
      _sourceEntity = &_context.CreateEntity("AudioSourceView");
      // The prefab's AudioSourceView has to set the component by the time the return below reads
      // it.
      EntityExtensions::SetPrefab(*_sourceEntity, _context, "AudioSourceView");
    }
    return *_sourceEntity->audioSource().Value;
  }

  // Qualified because the logic's own Handle method hides the template of that name.
  engine::Handle<Entity> _sourceEntity;
};

class HapticFeatureInitializeLogic final : public InitializeLogic {
 public:
  using InitializeLogic::InitializeLogic;

  void Initialize() override {
    // Feature entities start out unavailable, and haptics have nothing to wait for.
    FeatureExtensions::CreateFeatureEntity(_context, Features::Haptic).isAvailable(true);
  }
};

class HapticLogic final : public ReactiveLogic {
 public:
  explicit HapticLogic(Context& context) : ReactiveLogic(context, Query::Haptic) {}

 private:
  // The two enumerations list the same names in the same order.
  static HapticPreset PresetOf(HapticType type) {
    // The cast is valid only within the shared range, so a value outside it falls back to
    // Selection. Extending the enumerations means moving the upper bound too.
    const bool isKnown = type >= HapticType::Selection && type <= HapticType::SoftImpact;
    return isKnown ? static_cast<HapticPreset>(type) : HapticPreset::Selection;
  }

  // Turns requests down while haptics are switched off, and makes sure that the component which
  // Handle reads is still there.
  bool Accept(const Entity& request) override {
    return request.hasHaptic() && _context.isHapticEnabled();
  }

  void Handle(std::span<Entity* const> requests) override {
    Haptics& haptics = Haptics::Current();
    // On a device without haptics the whole batch is dropped.
    if (!haptics.isSupported()) return;
    for (const Entity* request : requests) haptics.Play(PresetOf(request->haptic().Value));
  }
};

}  // namespace

AudioFeature::AudioFeature(Context& context) {
  Add<PlayOneShotAudioLogic>(context);
  Add<MusicSavedataLogic>(context);
  Add<SoundsSavedataLogic>(context);
}

HapticFeature::HapticFeature(Context& context) {
  Add<HapticFeatureInitializeLogic>(context);
  Add<HapticSavedataLogic>(context);
  Add<HapticLogic>(context);
}

}  // namespace tessera
