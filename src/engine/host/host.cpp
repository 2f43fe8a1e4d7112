/*
 * Runs the services in a fixed order each frame and tells scripts of focus, pause and quitting. A
 * change of focus or pause goes through `BeginExtraPass`, which readies input and clock before the
 * scene hears of it. Once `_hasQuit` is set, frames and such changes do nothing.
 */
#include "engine/host/host.h"

#include "engine/animation/tween.h"
#include "engine/core/completions.h"
#include "engine/core/frame_clock.h"
#include "engine/core/random.h"
#include "engine/io/application.h"
#include "engine/io/preference_store.h"
#include "engine/io/web_client.h"
#include "engine/render/graphics.h"
#include "engine/scene/scene.h"
#include "engine/sdk/local/local_services.h"
#include "engine/text/localization.h"
#include "engine/text/text_system.h"
#include "engine/ui/event_system.h"
#include "engine/ui/input.h"

namespace engine {

// Each may use those above it. The scene comes last, so that scripts find them all to the end.
struct Host::Services {
  Services(const HostSettings& settings, std::unique_ptr<Device> device)
      : entropy(settings.seed),
        graphics(std::move(device)),
        outside(settings.dataFolder.empty() ? "" : settings.dataFolder / "events.jsonl") {}

  FrameClock clock;
  Entropy entropy;
  Completions completions;
  WebClient web;
  Graphics graphics;
  Input input;
  EventSystem events;
  Localization localization{Application::Current().systemLanguage()};
  TextSystem texts;
  Tweens tweens;
  LocalServices outside;
  Scene scene;
};

Host::Host(const HostSettings& settings, std::unique_ptr<Device> device)
    : _services(std::make_unique<Services>(settings, std::move(device))) {}

Host::~Host() = default;

void Host::RunFrame(float seconds) {
  if (_hasQuit) return;
  Services& services = *_services;
  // The clock moves first, so that the whole frame works with the new time.
  services.clock.Advance(seconds);

  services.input.BeginFrame();
  services.events.Process();

  services.web.Poll();
  services.completions.Deliver();

  services.scene.Update(UpdatePhase::Early);
  services.scene.Update(UpdatePhase::Normal);
  services.scene.StepRoutines();
  services.tweens.Update();
  // Late updates follow the tweens and so can build on their results. The doomed go after the last
  // update of the frame.
  services.scene.Update(UpdatePhase::Late);
  services.scene.DestroyDoomed();

  // Checked at the end, so a frame in which quitting is asked for still runs in full.
  if (Application::Current().isQuitting()) Quit();
}

void Host::focused(bool focused) {
  // `exchange` stores the new state and hands back the old, so a repeated call stays silent. After
  // quitting, the state is left untouched.
  if (_hasQuit || std::exchange(_focused, focused) == focused) return;
  BeginExtraPass(!focused);
  _services->scene.SendFocus(focused);
}

void Host::paused(bool paused) {
  if (_hasQuit || std::exchange(_paused, paused) == paused) return;
  BeginExtraPass(paused);
  _services->scene.SendPause(paused);
  // A paused program may be ended without another word.
  if (paused) PreferenceStore::Current().Save();
}

void Host::Quit() {
  // Must come before `_hasQuit` is set, since `paused` does nothing afterwards.
  paused(true);
  if (std::exchange(_hasQuit, true)) return;
  _services->scene.SendQuit();
  // Saves a second time, because scripts may change preferences when they hear of the quit.
  PreferenceStore::Current().Save();
}

void Host::BeginExtraPass(bool isLeaving) {
  if (isLeaving) _services->input.CancelTouches();
  _services->input.BeginExtraPass();
  _services->clock.Advance(0);
}

}  // namespace engine
