/*
 * Connects the saved game to the context. The read logic loads the document at initialization and
 * publishes it and its shared records as components. From then on a write is only ever requested,
 * by raising `SavedataWrite`: after the read, on a pause and when the periodic timer goes. One
 * logic in the final slot answers these requests, so several in a frame need not each write the
 * document.
 */
#include "app/savedata/savedata_feature.h"

#include "app/config/app_config.h"

namespace tessera {
namespace {

class SavedataReadLogic final : public InitializeLogic {
 public:
  SavedataReadLogic(Context& context, std::unique_ptr<ISavedataReadService> reader)
      : InitializeLogic(context), _reader(std::move(reader)) {}

  void Initialize() override {
    const Shared<Savedata> savedata = _reader->Read();
    _context.SetSavedata(savedata);
    // These components point at the same records as the tree, so a change made through them is
    // part of the next write.
    _context.SetIapSavedata(savedata->data.iap);
    _context.SetAdsSavedata(savedata->data.ads);
    _context.SetGameSavedata(savedata->data.game);
    // Stores the document straight away, so that a new or migrated game does not wait for the
    // first timer.
    _context.isSavedataWrite(true);
  }

 private:
  std::unique_ptr<ISavedataReadService> _reader;
};

class AppPausedSavedataWriteLogic final : public ReactiveLogic {
 public:
  explicit AppPausedSavedataWriteLogic(Context& context)
      : ReactiveLogic(context, Query::AppPaused) {}

 private:
  bool Accept(const Entity&) override { return _context.hasSavedata() && _context.isAppPaused(); }
  void Handle(std::span<Entity* const>) override { _context.isSavedataWrite(true); }
};

class PeriodicSavedataWriteLogic final : public ReactiveLogic, public IInitializeLogic {
 public:
  explicit PeriodicSavedataWriteLogic(Context& context)
      : ReactiveLogic(context, Query::Timer.Removed()) {}

  void Initialize() override {
    // The timer sits on the entity that holds the saved game, so the read must have happened
    // before; without that entity there is no periodic write.
    Entity* holder = _context.savedataEntity();
    if (!holder) return;
    holder->SetTimer(PeriodSeconds());
    holder->isEndless(true);
  }

 private:
  static constexpr float kDefaultPeriodSeconds = 15;

  float PeriodSeconds() const {
    // A missing config component and one with a null value both lead to the default of 15 seconds.
    const bool isConfigured = _context.hasSavedataConfig() && _context.savedataConfig().Value;
    return isConfigured ? _context.savedataConfig().Value->PeriodicSaveSeconds
                        : kDefaultPeriodSeconds;
  }

  // Timers are removed from other entities too; only the holder of the saved game counts, and only
  // if it has not been given a new timer since.
  bool Accept(const Entity& entity) override { return !entity.hasTimer() && entity.hasSavedata(); }
  void Handle(std::span<Entity* const>) override { _context.isSavedataWrite(true); }
};

class SavedataWriteLogic final : public ReactiveLogic {
 public:
  SavedataWriteLogic(Context& context, std::unique_ptr<ISavedataWriteService> writer)
      : ReactiveLogic(context, Query::SavedataWrite), _writer(std::move(writer)) {}

 private:
  bool Accept(const Entity&) override {
    return _context.hasSavedata() && _context.isSavedataWrite();
  }
  void Handle(std::span<Entity* const>) override { _writer->Write(*_context.savedata().Value); }

  std::unique_ptr<ISavedataWriteService> _writer;
};

}  // namespace

SavedataFeature::SavedataFeature(int actualVersion, Context& context,
                                 const Shared<const ISavedataSerializer>& serializer,
                                 const Shared<const ISavedataFactory>& savedataFactory) {
  Add<SavedataReadLogic>(context, std::make_unique<LockerSavedataReadService>(
                                      Migrator(), actualVersion, serializer, savedataFactory));
  Add<AppPausedSavedataWriteLogic>(context);
  Add<PeriodicSavedataWriteLogic>(context);
  // Placed in the final slot so that changes made by other features earlier in the frame are
  // included.
  context.finalFeaturesSlot().Value->Add<SavedataWriteLogic>(
      context, std::make_unique<LockerSavedataWriteService>(serializer));
}

}  // namespace tessera
