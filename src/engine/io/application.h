// The running program and the device under it. Each host supplies the half that talks to a device.
#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "engine/core/handle.h"
#include "engine/core/service.h"

namespace engine {

class Application : public Service<Application> {
 public:
  static std::string productName();
  static std::string version();

  virtual ~Application() = default;

  virtual std::string deviceModel() const = 0;
  virtual std::string operatingSystem() const = 0;
  // The player's language as a code without a region, such as "ru"; empty when unknown.
  virtual std::string systemLanguage() const = 0;

  virtual bool canRumble() = 0;
  // `strength` runs from 0 to 1.
  virtual void Rumble(float strength, float seconds) = 0;

  // Hands a web or mail address to the system. Anything else is refused with a line in the log.
  void OpenUrl(std::string_view url);

  // The host pauses and quits once this frame is over.
  void Quit() { _isQuitting = true; }
  bool isQuitting() const { return _isQuitting; }

  int targetFrameRate() const { return _targetFrameRate; }
  void targetFrameRate(int framesPerSecond);

  // Starts the service layer, which only has to know its environment. Throws for an empty name.
  void InitializeServices(Lifetime owner, std::string environment, std::function<void()> done);
  const std::string& environment() const { return _environment; }

 private:
  virtual void Launch(const std::string& url) = 0;

  bool _isQuitting = false;
  int _targetFrameRate = 60;
  std::string _environment;
};

}  // namespace engine
