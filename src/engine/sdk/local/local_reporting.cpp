/*
 * Stands in for three reporting services by writing to a borrowed event log. Analytics events go
 * straight to it, while attribution events pass through Report, which adds the global parameters.
 * Answers to callers are posted as completions, and the local settings choose what they say.
 */
#include "engine/sdk/local/local_reporting.h"

#include "engine/sdk/local/answer.h"
#include "engine/sdk/local/local_settings.h"

namespace engine {

void LocalAnalytics::CheckDependencies(Lifetime owner, SdkAnswer answer) {
  std::optional<SdkError> error;
  if (LocalSettings::Current().analyticsUnavailable) error = {"Disabled"};
  AnswerLater(owner, std::move(answer), error);
}

void LocalAnalytics::LogEvent(std::string_view name, const ReportParameters& parameters) {
  _log.Append("analytics", name, parameters);
}

// The app token is a secret and stays out of the log.
void LocalAttribution::Start(const Setup& setup) {
  Report("start", {{"environment", setup.isProduction ? "production" : "test"}});
}

void LocalAttribution::EndFirstSessionDelay() { Report("end_first_session_delay", {}); }

void LocalAttribution::QuerySource(Lifetime owner, Receiver receiver) {
  Completions::Current().Post(owner, [receiver = std::move(receiver)] {
    // The setting is read when the completion runs, not when the question is asked.
    receiver(LocalSettings::Current().installSource);
  });
}

void LocalAttribution::SetPartnerSharing(const std::string& partner,
                                         const ReportParameters& options) {
  ReportParameters parameters{{"partner", partner}};
  parameters.insert(parameters.end(), options.begin(), options.end());
  Report("partner_sharing", std::move(parameters));
}

void LocalAttribution::SetGlobalParameter(const std::string& name, const std::string& value) {
  _globalParameters[name] = value;
}

void LocalAttribution::TrackEvent(const std::string& token, const ReportParameters& parameters) {
  // The token takes the place of the event's name in the log.
  Report(token, parameters);
}

void LocalAttribution::TrackAdRevenue(const AdRevenue& revenue) {
  // The impression count goes as a double, like the revenue.
  Report("ad_revenue", {{"source", revenue.source},
                        {"revenue", revenue.revenue},
                        {"currency", revenue.currency},
                        {"impressions", static_cast<double>(revenue.impressions)},
                        {"network", revenue.network},
                        {"ad_unit", revenue.adUnit},
                        {"placement", revenue.placement}});
}

void LocalAttribution::Report(std::string_view event, ReportParameters parameters) {
  // Globals are added at the time of writing, after the event's own parameters, so setting one
  // does not touch lines already logged.
  for (const auto& [name, value] : _globalParameters) parameters.push_back({name, value});
  _log.Append("attribution", event, parameters);
}

void LocalSocial::Initialize(Lifetime owner, std::function<void()> done) {
  Completions& completions = Completions::Current();
  // Posted first so that the flag is settled when `done` runs. `done` is called on failure too, so
  // the caller has to ask isInitialized().
  completions.Post(*this, [this] { _isInitialized = !LocalSettings::Current().socialFails; });
  completions.Post(owner, std::move(done));
}

}  // namespace engine
