// The script at the top of the start scene. It owns the context, takes the program through its
// bootstrap to the app, and then drives every frame.
#include "app/device/build_info.h"
#include "app/screens/loading_screen_view.h"
#include "app/util/debug.h"
#include "app/view/scene_views.h"
#include "app/view/view_proxy.h"
#include "boot/app_logic.h"
#include "boot/configs.h"
#include "ecs/signals.h"
#include "engine/io/application.h"
#include "engine/text/localization.h"
#include "services/consent/gdpr_feature.h"

namespace tessera {
namespace {

constexpr int kFramesPerSecond = 60;

// Loads the configuration and settles consent. It has no cleanup.
class BootstrapLogic final : public LogicGroup {
 public:
  explicit BootstrapLogic(Context& context) {
    Add<ConfigsInitializeLogic>(context);

    Add<GdprAndAttFeature>(context);

    Add<SignalFeature>(context);
  }
};

class RootBehaviour final : public Script {
  void Fields(FieldList& field) override {
    field("mainCanvas", _mainCanvas);
    field("mainCameraView", _mainCameraView);
    field("loadingScreenView", _loadingScreenView);
  }

  void OnStart() override {
    Debug::BrightLog("[RootBehaviour] Launching build version {} ({})", Application::version(),
                     BuildInfoExtensions::GetBuildNumberAsString());
    Context& context = GetECSContext();
    Application::Current().targetFrameRate(kFramesPerSecond);
    Localization::Current().Table("UI");
    Bind(_mainCanvas->object());
    Bind(_mainCameraView->object());

    _bootstrapEntity = &context.CreateEntity("Bootstrap");
    _logicGroup = std::make_shared<BootstrapLogic>(context);
    Debug::BrightLog("[Bootstrap] Initialize");
    _logicGroup->Initialize();
    _bootstrapEntity->OnAnyBootstrapComplete({*this, &RootBehaviour::StartApp});
    _loadingScreenView->Initialize(context);
    StartServiceLayer();
  }

  void EarlyUpdate() override { RunPass(); }
  void OnFocus(bool focused) override { OnPause(!focused); }

  // The extra pass saves the game before the app is suspended.
  void OnPause(bool paused) override {
    if (!_logicGroup) return;
    // A window without focus runs on with `AppPaused` set, and closing it must still save.
    if (paused && _context->isAppPaused()) _context->isSavedataWrite(true);
    _context->isAppPaused(paused);
    if (paused) RunPass();
  }

  void OnQuit() override {
    if (_logicGroup) _logicGroup->Shutdown();
  }

  Context& GetECSContext() {
    if (!_context) _context = std::make_unique<Context>();
    return *_context;
  }

  void Bind(SceneObject& object) {
    object.Require<IViewProxy>().Link(*_context, _context->CreateEntity(object.name()));
  }

  void StartServiceLayer() try {
    Application::Current().InitializeServices(*this, "production", [] {});
  } catch (const std::exception& error) {
    Debug::Log("[RootBehaviour] InitializeServices exception: {}", error.what());
  }

  void StartApp() {
    Debug::BrightLog("[Bootstrap] Complete");
    _logicGroup->Shutdown();

    const auto app = std::make_shared<AppLogic>(
        *_context, std::make_shared<SavedataJsonSerializer>(), std::make_shared<SavedataFactory>());
    _logicGroup = std::make_shared<Feature>();
    _logicGroup->Add(app);
    _context->SetAppLogic(app);
    Debug::BrightLog("[RootBehaviour] SetAppLogic");

    _logicGroup->Initialize();
    _context->isCleanScreen(true);
    _bootstrapEntity->isDestroyed(true);
  }

  void RunPass() {
    // The bootstrap group is replaced from inside its own pass, which it has to survive. The
    // cleanup is then already the new group's.
    const Shared<LogicGroup> running = _logicGroup;
    if (!running) return;
    running->Run();
    _logicGroup->Cleanup();
  }

  Handle<MainCanvas> _mainCanvas;
  Handle<MainCameraView> _mainCameraView;
  Handle<LoadingScreenView> _loadingScreenView;
  std::unique_ptr<Context> _context;
  Shared<LogicGroup> _logicGroup;
  Handle<Entity> _bootstrapEntity;
};
REGISTER_SCRIPT(RootBehaviour);

}  // namespace
}  // namespace tessera
