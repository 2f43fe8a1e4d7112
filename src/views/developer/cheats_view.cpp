// The developer's list of status lines and cheats, and the list of vibrations to try.
#include "app/device/build_info.h"
#include "app/economy/currency_extensions.h"
#include "app/features/features.h"
#include "app/feedback/haptic_extensions.h"
#include "app/savedata/savedata_factory.h"
#include "app/screens/context_extensions.h"
#include "app/text/number_extensions.h"
#include "app/time/time_provider.h"
#include "app/util/coroutines.h"
#include "app/util/debug.h"
#include "app/view/host_button.h"
#include "app/view/host_view.h"
#include "engine/scene/scene.h"
#include "engine/sdk/ad_mediation.h"
#include "engine/text/text.h"
#include "services/remote_config/remote_config_service.h"

namespace tessera {
namespace {

using TextSource = std::function<std::string()>;

class CheatsTextUpdaterView final : public Script {
 public:
  // Draws at once, so a new row does not show the model's text until its first update.
  void Setup(TextSource func) {
    _func = std::move(func);
    Update();
  }

 private:
  void Update() override {
    // The source is asked again on every update, which is how a row follows live state without
    // subscribing to anything. Text is required on this same object, so AddRow puts the script on
    // the label's object and not on the row's root.
    if (_func) object().Require<Text>().text(_func());
  }

  TextSource _func;
};
REGISTER_SCRIPT(CheatsTextUpdaterView);

// Its rows are copies of hidden models in its template.
class CheatsListView : public HostView {
 protected:
  void Fields(FieldList& field) override { field("ButtonTemplate", _buttonTemplate); }

  // The model is switched on just for the copying, so that the copy comes out active while the
  // model stays hidden. The row is returned for the caller to attach a click to. A row without a
  // Text in its children is still made, but gets no updater.
  static SceneObject& AddRow(SceneObject& model, TextSource text) {
    model.SetActive(true);
    SceneObject& row = Scene::Current().Copy(model, model.parent());
    model.SetActive(false);
    const Text* lable = row.GetInChildren<Text>();
    if (lable) lable->object().Add<CheatsTextUpdaterView>().Setup(std::move(text));
    return row;
  }

  // Takes the label as a function, so that it can change with the state, as on the local time
  // button.
  void AddButton(TextSource lable, std::function<void()> onClick) {
    SceneObject& row = AddRow(_buttonTemplate->object(), std::move(lable));
    row.Require<HostButton>().OnClick(_subs, {*this, std::move(onClick)});
  }

  void AddButton(const std::string& lable, std::function<void()> onClick) {
    // The lambda keeps its own copy of the string, because the row goes on asking for it after the
    // argument is gone.
    AddButton([lable] { return lable; }, std::move(onClick));
  }

 private:
  Handle<HostButton> _buttonTemplate;
};

// Only `Savedata` is replaced: until the game quits, the components that hold parts of the old
// document keep those alive and write into them, and the new one stays as it was made.
Routine ResetGameAndExit(Context& context) {
  constexpr double kSaveSeconds = 0.1;
  Debug::BrightLog("Reseting game...");
  context.isExitLevel(true);
  const Shared<Savedata> fresh = SavedataExtensions::CreateNewSavedata();
  // The fresh document takes over the version of the one it replaces. This has to be read before
  // SetSavedata, after which the context no longer leads to the old document.
  fresh->version = context.savedata().Value->version;
  context.SetSavedata(fresh);
  context.isSavedataWrite(true);
  // The flag above only asks for a write. Quitting in the same step would leave no time for it to
  // be carried out, and the reset could be lost.
  co_await Seconds(kSaveSeconds);
  DeveloperExtensions::ForceQuit();
}

class CheatsView final : public CheatsListView {
  static constexpr double kCoinsToAdd = 100'000;
  // Replaces the number owned, unlike kCoinsToAdd, which goes on top of the balance.
  static constexpr double kPlentyOfBoosters = 1000;

  void Fields(FieldList& field) override {
    // The base binds the button template, without which AddButton has no model to copy.
    CheatsListView::Fields(field);
    field("LableTemplate", _lableTemplate);
  }

  // The rows are made once, here. Later changes reach them through their label functions, so
  // nothing has to rebuild the list.
  void Set() override {
    AddStatusLines();
    AddGameButtons();
    AddEconomyButtons();
    // The label names what a tap will do, not the present setting: while local time is in use it
    // offers to stop using it.
    AddButton([this] { return usesLocalTime() ? "Don't use local time" : "Use local time"; },
              [this] { ToggleLocalTime(); });
    AddText([this] { return DescribeExperiment(); });
  }

  void AddText(TextSource text) { AddRow(_lableTemplate->object(), std::move(text)); }

  void AddStatusLines() {
    AddText([this] {
      return fmt::format("Internet available: {0}", BoolText(_context->isInternetAvailable()));
    });
    AddText([this] { return fmt::format("Using local time: {0}", BoolText(usesLocalTime())); });
    AddText([this] {
      return fmt::format("Current session: {0}", saved().stats.session.currentSession);
    });
    AddText([this] {
      return "Time until the next forced ad: " +
             DateTimeExtensions::ToFormatedTime(SecondsToForcedAd(), 2);
    });
  }

  void AddGameButtons() {
    AddButton("Increment session count", [this] {
      // Changes the live document in place, so the status line shows the new number on its next
      // update. The flag then asks for it to be written.
      ++saved().stats.session.currentSession;
      _context->isSavedataWrite(true);
    });
    AddButton("Reset game and exit", [this] { Coroutines::Execute(ResetGameAndExit(*_context)); });
    AddButton("Enter level...", [this] {
      Entity& popup = ContextExtensions::GetOrCreateUniqueView(*_context, "CheatsEnterLevelView");
      popup.isPopup(true);
      popup.isOpen(true);
    });
    AddButton("Show ad mediation debugger", [] { AdMediation::Current().ShowDebugger(); });
  }

  void AddEconomyButtons() {
    using namespace CurrencyExtensions;
    AddButton("Add " + GetSpriteTextByCurrencyType(CurrencyType::Coins) +
                  NumberExtensions::ToGameString(kCoinsToAdd),
              [this] { SetCoins(GetBalance(*_context, CurrencyType::Coins) + kCoinsToAdd); });
    AddButton("Reset currency amount", [this] { SetCoins(0); });
    AddButton("Reset boosters", [this] { SetBoosters(0); });
    AddButton("Add boosters", [this] { SetBoosters(kPlentyOfBoosters); });
  }

  // Looks the document up through the context on each call and keeps no reference, so after a
  // reset the rows read the new document and not the old one.
  SavedataData& saved() const { return _context->savedata().Value->data; }
  bool usesLocalTime() const { return saved().cheats.useLocalTime; }

  void ToggleLocalTime() {
    saved().cheats.useLocalTime = !usesLocalTime();
    _context->isSavedataWrite(true);
  }

  // Sets the balance outright, so the button that adds coins passes the sum: a balance of 250
  // becomes 100,250. Without a coin entity nothing happens.
  void SetCoins(double amount) {
    Entity* coins = CurrencyExtensions::GetCurrencyEntity(*_context, CurrencyType::Coins);
    if (coins) coins->SetAmount(amount);
  }

  void SetBoosters(double amount) {
    // Each booster is handled by itself, so one whose entity does not exist is skipped and the
    // others are still set.
    for (Entity* booster : {_context->undoBoosterEntity(), _context->hintBoosterEntity(),
                            _context->jokerBoosterEntity()}) {
      if (booster) booster->SetAmountOwned(amount);
    }
  }

  std::int64_t SecondsToForcedAd() const {
    const Entity* ads = FeatureExtensions::GetFeatureEntity(*_context, Features::ForcedAds);
    // Zero also stands for a missing feature entity, timer or remaining time, so the status line
    // has a value to format in those cases too.
    return ads && ads->hasTimer() && ads->hasRemainingSeconds() ? ads->remainingSeconds().Value : 0;
  }

  std::string DescribeExperiment() const {
    // The component may be absent, or present with no service in it, and both are ruled out before
    // the data is read.
    if (!_context->hasRemoteConfigService() || !_context->remoteConfigService().Value) return "";
    const IRemoteConfigData& data = _context->remoteConfigService().Value->configData();
    return "Exp. name: " + data.ExperimentName + ", Exp. group: " + data.ExperimentGroup;
  }

  Handle<Text> _lableTemplate;
};
REGISTER_SCRIPT(CheatsView);

class CheatsHapticsView final : public CheatsListView {
  // In the order of `HapticType`.
  static constexpr std::array kNames{"Selection",   "Success",     "Warning",
                                     "Failure",     "LightImpact", "MediumImpact",
                                     "HeavyImpact", "RigidImpact", "SoftImpact"};

  void Set() override {
    for (std::size_t type = 0; type < kNames.size(); ++type) {
      // The index is captured by value, so each button keeps its own: "Failure" is at index 3 and
      // asks for the haptic type whose value is 3.
      AddButton(kNames[type], [this, type] {
        // Each tap makes a new entity to carry the request, so repeated taps do not share one.
        _context->CreateEntity("Entity").SetHaptic(static_cast<HapticType>(type));
      });
    }
  }
};
REGISTER_SCRIPT(CheatsHapticsView);

// Green with the trusted time, red while there is none.
class ServerTimeDebugView final : public HostView {
  // Channels run from 0 to 1. The float suffix matters, as 34 / 255 in integers would be 0, while
  // here it gives about 0.13.
  static constexpr Color kSyncedColor{34 / 255.f, 139 / 255.f, 34 / 255.f, 1};
  static constexpr Color kUnsyncedColor{1, 0, 0, 1};

  void Fields(FieldList& field) override { field("Lable", _lable); }

  void Set() override {
    _linkedEntity->OnAnyServerTime({*this, &ServerTimeDebugView::UpdateView});
    _linkedEntity->OnAnyServerTimeRemoved({*this, &ServerTimeDebugView::UpdateView});
    // The listeners report changes from now on, so a time that is already there has to be drawn
    // here.
    UpdateView();
  }

  void UpdateView() {
    const Entity* feature = FeatureExtensions::GetFeatureEntity(*_context, Features::ServerTime);
    const bool isSynced = feature && feature->hasServerTime();
    // When the time is removed, the text keeps the last one shown and only the colour changes.
    if (isSynced) _lable->text("Server time: " + feature->serverTime().TimeUtc.ToSortableText());
    _lable->color(isSynced ? kSyncedColor : kUnsyncedColor);
  }

  Handle<Text> _lable;
};
REGISTER_SCRIPT(ServerTimeDebugView);

}  // namespace
}  // namespace tessera
