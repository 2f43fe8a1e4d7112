/*
 * Compares the screen's size on each run with the last one seen and publishes it only when they
 * differ; the starting size is just remembered.
 */
#include "app/device/screen_size.h"

#include "engine/render/screen.h"

namespace tessera {
namespace {

class ScreenSizeLogic final : public RunLogic, public IInitializeLogic {
 public:
  using RunLogic::RunLogic;

  void Initialize() override { _screenResolution = GetScreenResolution(); }

  void Run() override {
    const Vec2i size = GetScreenResolution();
    // The exchange stores the new size and returns the old one, so each change is published once.
    if (std::exchange(_screenResolution, size) != size) _context.SetScreenSize(size);
  }

 private:
  static Vec2i GetScreenResolution() { return Screen::Current().size(); }

  Vec2i _screenResolution{0};
};

}  // namespace

ScreenSizeFeature::ScreenSizeFeature(Context& context) { Add<ScreenSizeLogic>(context); }

}  // namespace tessera
