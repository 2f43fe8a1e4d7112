// The application on an imaginary device, which only notes what it is asked to do.
#pragma once

#include <string>
#include <vector>

#include "engine/io/application.h"

namespace engine {

class RecordingApplication final : public Application {
 public:
  struct Pulse {
    float strength;
    float seconds;
  };

  std::string deviceModel() const override { return "Headless"; }
  std::string operatingSystem() const override { return "None"; }
  std::string systemLanguage() const override { return language; }
  bool canRumble() override { return hasMotor; }
  void Rumble(float strength, float seconds) override { pulses.push_back({strength, seconds}); }

  std::string language = "en";
  bool hasMotor = true;
  std::vector<Pulse> pulses;
  std::vector<std::string> openedUrls;

 private:
  void Launch(const std::string& url) override { openedUrls.push_back(url); }
};

}  // namespace engine
