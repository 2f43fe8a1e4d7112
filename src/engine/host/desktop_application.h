// The application on a Linux desktop. It must end before the window does.
#pragma once

#include <memory>
#include <string>

#include "engine/io/application.h"

namespace engine {

class DesktopApplication final : public Application {
 public:
  DesktopApplication();
  ~DesktopApplication() override;

  std::string deviceModel() const override;
  std::string operatingSystem() const override;
  std::string systemLanguage() const override;
  bool canRumble() override;
  void Rumble(float strength, float seconds) override;

 private:
  struct Motor;

  void Launch(const std::string& url) override;

  // Looked for on first need, since listing the input devices is slow.
  std::unique_ptr<Motor> _motor;
};

}  // namespace engine
