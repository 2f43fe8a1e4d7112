/*
 * Checks the analytics dependencies, announces that the service is ready, and then fetches the
 * remote parameters with a limited number of retries. The steps form a chain of routines in which
 * each awaits the next, and the results leave through the four events. A failed fetch does not
 * undo the initialization: it raises its own event and `isInitialized` stays true.
 */
#include "services/remote_config/firebase_wrapper.h"

#include <fmt/format.h>

#include "engine/core/frame_clock.h"
#include "engine/sdk/analytics.h"
#include "services/sdk_request.h"

namespace tessera {
namespace {

using engine::RemoteParameters;
using engine::Routine;
using namespace std::chrono_literals;

// With a minimum interval of 0, a retry is not held back by the fetch before it.
constexpr RemoteParameters::FetchSettings kFetchSettings{.timeout = 3000ms, .minimumInterval = 0ms};

RemoteConfigData ReadActivated(const RemoteParameters& remote) {
  RemoteConfigData data;
  RemoteConfigData::ForEachParameter(data, [&remote]<class T>(const char* key, T& value) {
    if constexpr (std::same_as<T, bool>) {
      value = remote.GetBool(key);
    } else {
      ParameterText::Parse(remote.GetText(key), value);
    }
  });
  return data;
}

// Uses unscaled time, so a changed or stopped game time scale does not stretch the wait.
Routine RealSeconds(double seconds) {
  const engine::FrameClock& clock = engine::FrameClock::Current();
  const double end = clock.unscaledTime() + seconds;
  co_await engine::Until([&] { return clock.unscaledTime() >= end; });
}

}  // namespace

void FirebaseWrapper::Initialize(RemoteConfigData defaults) {
  // The defaults are moved into the routine's own parameter, so they outlive this call. The nested
  // fetch refers to them there.
  engine::Routines::Current().Start(*this, InitializeAsync(std::move(defaults)));
}

Routine FirebaseWrapper::InitializeAsync(RemoteConfigData defaults) {
  try {
    SdkRequest check;
    engine::Analytics::Current().CheckDependencies(check, check.receiver());
    co_await check.Answered();
    if (check.error()) {
      OnInitializeFailed.Raise(
          fmt::format("[Firebase] dependencies unavailable: {0}", check.error()->message));
      co_return;
    }
    _isInitialized = true;
    OnInitialized.Raise();
    co_await FetchAndActivateRemoteConfigAsync(defaults);
  } catch (const std::exception& error) {
    OnInitializeFailed.Raise(error.what());
  }
}

Routine FirebaseWrapper::FetchAndActivateRemoteConfigAsync(IRemoteConfigData& defaults) {
  RemoteParameters::Current().SetFetchSettings(kFetchSettings);
  RemoteParameters::Current().SetDefaults(defaults.ToDictionary());

  std::optional<std::string> error;
  co_await TryFetch(error);
  // The count includes the first try: with 3, two retries follow, each after 5 seconds. A success
  // empties `error` and ends the loop early.
  for (int attempt = 2; error && attempt <= kRemoteConfigRetryCount; ++attempt) {
    co_await RealSeconds(kRemoteConfigRetryDelay);
    co_await TryFetch(error);
  }

  if (error) {
    OnRemoteConfigFetchFailed.Raise(*error);
  } else {
    // An empty `error` means that `TryFetch` ran to its end, so `_remoteConfigData` holds a value
    // here.
    OnRemoteConfigActivated.Raise(*_remoteConfigData);
  }
}

Routine FirebaseWrapper::TryFetch(std::optional<std::string>& error) {
  try {
    SdkRequest fetch;
    RemoteParameters::Current().FetchAndActivate(fetch, fetch.receiver());
    co_await fetch.Answered();
    fetch.ThrowIfFailed();
    // Reading the values is part of the attempt, so an exception while parsing them also counts as
    // a failure and leads to a retry.
    _remoteConfigData = ReadActivated(RemoteParameters::Current());
    _remoteConfigData->Print();
    error.reset();
  } catch (const std::exception& failure) {
    error = failure.what();
  }
}

}  // namespace tessera
