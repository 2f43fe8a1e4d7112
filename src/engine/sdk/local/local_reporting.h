// Stand-ins for the services that collect reports. They write to the event log, which they borrow,
// and send nothing anywhere.
#pragma once

#include <map>

#include "engine/sdk/analytics.h"
#include "engine/sdk/attribution.h"
#include "engine/sdk/local/event_log.h"
#include "engine/sdk/social.h"

namespace engine {

// Keeps no state of its own beyond the reference to the log, which must outlive it.
class LocalAnalytics final : public Analytics {
 public:
  explicit LocalAnalytics(EventLog& log) : _log(log) {}

  void CheckDependencies(Lifetime owner, SdkAnswer answer) override;
  void LogEvent(std::string_view name, const ReportParameters& parameters) override;

 private:
  EventLog& _log;
};

// Global parameters are held in memory only, so a new object starts with none and they have to be
// set again.
class LocalAttribution final : public Attribution {
 public:
  explicit LocalAttribution(EventLog& log) : _log(log) {}

  void Start(const Setup& setup) override;
  void EndFirstSessionDelay() override;
  void QuerySource(Lifetime owner, Receiver receiver) override;
  void SetPartnerSharing(const std::string& partner, const ReportParameters& options) override;
  void SetGlobalParameter(const std::string& name, const std::string& value) override;
  void TrackEvent(const std::string& token, const ReportParameters& parameters) override;
  void TrackAdRevenue(const AdRevenue& revenue) override;

 private:
  // Takes the parameters by value because it appends the global ones to them.
  void Report(std::string_view event, ReportParameters parameters);

  EventLog& _log;
  // Setting a name again replaces its value.
  std::map<std::string, std::string> _globalParameters;
};

// Tracked, so that it can own the completion that sets its flag.
class LocalSocial final : public Social, public Tracked {
 public:
  explicit LocalSocial(EventLog& log) : _log(log) {}

  void Initialize(Lifetime owner, std::function<void()> done) override;
  // False until that completion has run, and still false afterwards if the settings make it fail.
  bool isInitialized() const override { return _isInitialized; }
  bool isLoggedIn() const override { return false; }
  // Logs the event whether or not initialization has finished.
  void ActivateApp() override { _log.Append("social", "activate_app"); }

 private:
  EventLog& _log;
  bool _isInitialized = false;
};

}  // namespace engine
