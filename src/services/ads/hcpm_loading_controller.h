// Throttles the load retries of one high-value ad unit. It remembers across launches whether the
// unit has ever been filled, and tries less with every launch in which it was not.
#pragma once

#include <string>

namespace tessera {

class HcpmLoadingController {
 public:
  explicit HcpmLoadingController(const std::string& adUnitId);

  bool CanTryLoad() const;
  // In seconds, after a failed load.
  float GetRetryDelay() const;
  bool shouldAutoRetry() const { return true; }

  void OnLoaded();
  void OnLoadFailed();
  // Takes effect with the next launch.
  void IncrementNoFillSession();

 private:
  bool isFirstSession() const { return _noFillSessionNumber <= 1; }

  std::string _noFillSessionKey;
  std::string _filledKey;
  int _noFillSessionNumber;
  bool _wasFilled;
  // Failed loads since the last fill in this run.
  int _retryAttempt = 0;
};

}  // namespace tessera
