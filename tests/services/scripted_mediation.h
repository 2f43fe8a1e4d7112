// An ad SDK for tests: it notes what it is told and asked, and answers only when a test says so.
#pragma once

#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "engine/sdk/ad_mediation.h"

namespace tessera {

class ScriptedMediation final : public engine::AdMediation {
 public:
  void Report(const std::string& id, engine::AdEvent::Kind kind) {
    if (kind == engine::AdEvent::Kind::Loaded) _ready.insert(id);
    engine::AdEvent event{kind, _formats.at(id), {}, {}};
    event.info.adUnitId = id;
    onEvent.Raise(event);
  }

  void Initialize(const Setup& given, engine::Lifetime, std::function<void()>) override {
    setup = given;
  }
  void Load(engine::AdFormat format, const std::string& id) override {
    _formats[id] = format;
    ++loadCount;
  }
  void ShowFullscreen(engine::AdFormat, const std::string& id, const std::string&) override {
    _ready.erase(id);
    shown.push_back(id);
  }
  bool IsReady(engine::AdFormat, const std::string& id) const override {
    return _ready.contains(id);
  }
  void ShowBanner(const std::string& id) override { shown.push_back(id); }
  void HideBanner(const std::string& id) override { std::erase(shown, id); }
  float screenDensity() const override { return 2; }
  float AdaptiveBannerHeight(float width) const override { return width / 9; }

  void CreateBanner(const std::string&, const BannerStyle&) override {}
  void DestroyBanner(const std::string&) override {}
  void ShowDebugger() override {}

  // What it was started with; it never reports that it is initialized.
  std::optional<Setup> setup;
  int loadCount = 0;
  std::vector<std::string> shown;

 private:
  std::map<std::string, engine::AdFormat> _formats;
  std::set<std::string> _ready;
};

}  // namespace tessera
