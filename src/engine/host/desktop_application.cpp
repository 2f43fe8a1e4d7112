/*
 * Describes the machine from a system file, `uname` and the environment, and leaves rumbling and
 * links to SDL. The first call of `canRumble` or `Rumble` creates the `Motor`, which later calls
 * reuse.
 */
#include "engine/host/desktop_application.h"

#include <cstdlib>
#include <fstream>

#include <SDL.h>
#include <sys/utsname.h>

#include "engine/core/log.h"

namespace engine {
namespace {

utsname Kernel() {
  utsname names{};
  uname(&names);
  return names;
}

}  // namespace

struct DesktopApplication::Motor {
  Motor() {
    if (SDL_InitSubSystem(SDL_INIT_HAPTIC) != 0) return;
    // Tries the devices in turn until one opens and can rumble. One that cannot is closed again,
    // so `haptic` ends up null when none will do.
    for (int index = 0; index < SDL_NumHaptics() && !haptic; ++index) {
      haptic.reset(SDL_HapticOpen(index));
      if (haptic && SDL_HapticRumbleInit(haptic.get()) != 0) haptic.reset();
    }
  }

  std::unique_ptr<SDL_Haptic, decltype(&SDL_HapticClose)> haptic{nullptr, SDL_HapticClose};
};

// Defined here, where `Motor` is complete, since `unique_ptr` needs that to delete it.
DesktopApplication::DesktopApplication() = default;

DesktopApplication::~DesktopApplication() = default;

std::string DesktopApplication::deviceModel() const {
  std::string model;
  // If the file is missing or unreadable, `model` stays empty and the machine type stands in.
  std::getline(std::ifstream("/sys/class/dmi/id/product_name"), model);
  return model.empty() ? fmt::format("{} computer", Kernel().machine) : model;
}

std::string DesktopApplication::operatingSystem() const {
  const utsname kernel = Kernel();
  return fmt::format("{} {} {}", kernel.sysname, kernel.release, kernel.machine);
}

std::string DesktopApplication::systemLanguage() const {
  for (const char* variable : {"LANGUAGE", "LC_ALL", "LC_MESSAGES", "LANG"}) {
    const char* value = std::getenv(variable);
    // The first variable with a value decides, even if it is "C", which gives no language.
    // "de_DE.UTF-8" and "de:en" both become "de".
    if (!value || *value == '\0') continue;
    const std::string locale = value;
    const std::string language = locale.substr(0, locale.find_first_of("_.@:"));
    return language == "C" || language == "POSIX" ? "" : language;
  }
  return "";
}

bool DesktopApplication::canRumble() {
  // A `Motor` that found no device is kept too, so the search is not repeated.
  if (!_motor) _motor = std::make_unique<Motor>();
  return _motor->haptic != nullptr;
}

void DesktopApplication::Rumble(float strength, float seconds) {
  if (!canRumble()) return;
  SDL_HapticRumblePlay(_motor->haptic.get(), strength, static_cast<Uint32>(seconds * 1000));
}

void DesktopApplication::Launch(const std::string& url) {
  if (SDL_OpenURL(url.c_str()) != 0) {
    Log::Error("[Application] Could not open {}: {}", url, SDL_GetError());
  }
}

}  // namespace engine
