/*
 * Decides whether and when a high-value unit may retry a failed load. Failures are counted in
 * memory, while the session number and the mark of a first fill live in the preference store. The
 * session number is read once, so a raised one changes nothing until the next launch.
 */
#include "services/ads/hcpm_loading_controller.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/io/preference_store.h"

namespace tessera {
namespace {

using engine::PreferenceStore;

constexpr double kStartInitialDelaySec = 2;
constexpr double kDelayIncrementPerSession = 1;
constexpr double kMaxInitialDelaySec = 5;
constexpr int kMaxProgressionSteps = 6;
constexpr int kFirstSessionNoFillThreshold = 14;
constexpr int kFirstSessionNoFillLimit = 99;
constexpr int kNoFillLimitPerSession = 7;
constexpr int kMaxSessionsWithoutFill = 4;

// A damaged number must neither make delays negative nor overflow when it is counted up.
int StoredSessionNumber(const std::string& key) {
  return std::clamp(PreferenceStore::Current().GetInt(key, 1), 1,
                    std::numeric_limits<int>::max() - 1);
}

}  // namespace

HcpmLoadingController::HcpmLoadingController(const std::string& adUnitId)
    : _noFillSessionKey("hcpm_session_" + adUnitId),
      _filledKey("hcpm_filled_" + adUnitId),
      _noFillSessionNumber(StoredSessionNumber(_noFillSessionKey)),
      _wasFilled(PreferenceStore::Current().Has(_filledKey)) {}

bool HcpmLoadingController::CanTryLoad() const {
  // From session 5 on, a unit that was never filled gets no retries. Its owner starts the first
  // load of a launch without asking here, so one chance per launch remains.
  if (!_wasFilled && _noFillSessionNumber > kMaxSessionsWithoutFill) return false;
  return _retryAttempt < (isFirstSession() ? kFirstSessionNoFillLimit : kNoFillLimitPerSession);
}

// Call it after `OnLoadFailed`, since with no failure counted the exponent would be -1. Session 1
// starts at 2 seconds and doubles to 64 at the sixth failure, then stays there. From session 4 on
// it runs from 5 to 160.
float HcpmLoadingController::GetRetryDelay() const {
  const double initial =
      std::min(kStartInitialDelaySec + (_noFillSessionNumber - 1) * kDelayIncrementPerSession,
               kMaxInitialDelaySec);
  const int doublings = std::min(_retryAttempt, kMaxProgressionSteps) - 1;
  return static_cast<float>(std::ldexp(initial, doublings));
}

void HcpmLoadingController::OnLoaded() {
  _retryAttempt = 0;
  if (std::exchange(_wasFilled, true)) return;
  PreferenceStore& store = PreferenceStore::Current();
  store.SetInt(_filledKey, 1);
  // Takes back an increment stored earlier in this run, for a fill that came after the threshold.
  store.SetInt(_noFillSessionKey, _noFillSessionNumber);
  store.Save();
}

void HcpmLoadingController::OnLoadFailed() {
  ++_retryAttempt;
  const bool sessionWentUnfilled = isFirstSession() ? _retryAttempt == kFirstSessionNoFillThreshold
                                                    : _retryAttempt >= kNoFillLimitPerSession;
  if (!_wasFilled && sessionWentUnfilled) IncrementNoFillSession();
}

void HcpmLoadingController::IncrementNoFillSession() {
  // Counts from the number read at launch, so repeated calls in one run store the same value.
  PreferenceStore::Current().SetInt(_noFillSessionKey, _noFillSessionNumber + 1);
  PreferenceStore::Current().Save();
}

}  // namespace tessera
