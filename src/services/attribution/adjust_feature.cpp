/*
 * Starts the attribution SDK, passes on the player's consent and stores in the context which
 * network and campaign the install came from. The flag set at the end of the start triggers the
 * second logic, which ends the SDK's first-session delay.
 */
#include "services/attribution/adjust_feature.h"

#include <nlohmann/json.hpp>

#include "app/util/debug.h"
#include "engine/sdk/attribution.h"
#include "services/attribution/adjust_config.h"
#include "services/consent/gdpr_extensions.h"

namespace tessera {
namespace {

// A missing key or a name that is not a string throws, and the campaign is then reported as
// "unknown".
std::string ParseFbCampaignName(std::string_view fbInstallReferrer) {
  try {
    return ParseJson(fbInstallReferrer)
        ->at("FbReferrerData")
        .at("fb_install_referrer_campaign_group_name");
  } catch (const std::exception&) {
    return "unknown";
  }
}

class AdjustInitializeLogic final : public InitializeLogic {
 public:
  using InitializeLogic::InitializeLogic;

  void Initialize() override {
    Attribution& sdk = Attribution::Current();
    const auto onSource = [this](const std::optional<InstallSource>& source) {
      AttributionChangedCallback(source.value_or(InstallSource()));
    };
    const auto& config = _context.adjustConfig().Value;

    // Listens before the start so that no change is missed. The query further down fetches the
    // current source, and both ways end in the same callback, which may therefore run more than
    // once.
    sdk.onSourceChanged.Add(*this, onSource);
    sdk.Start({.appToken = config ? config->AdjustAppToken : "",
               .isProduction = true,
               .logsVerbosely = true});
    sdk.QuerySource(*this, onSource);
    ShareConsent(sdk);
    Logger::Log("[Adjust] Initialized");
    // Comes last, so the consent has been shared before the first-session delay ends.
    _context.isAdjustInitialized(true);
  }

 private:
  // Needs the consent answers, including `Dma`, in the context before this logic runs.
  void ShareConsent(Attribution& sdk) const {
    const auto& consent = _context.gdprConsent();
    const auto digit = [](bool value) { return value ? "1" : "0"; };
    sdk.SetPartnerSharing("google_dma",
                          {{"eea", digit(consent.Required)},
                           {"ad_personalization", digit(consent.Dma->adPersonalization)},
                           {"ad_user_data", digit(consent.Dma->adUserData)}});
  }

  // An install referrer overrides the reported network. If it holds no campaign name, the result
  // is "Facebook" with "unknown". Without a referrer, empty fields become "none", so the context
  // does not receive empty names.
  void AttributionChangedCallback(InstallSource source) {
    if (!source.installReferrer.empty()) {
      const std::string campaign = ParseFbCampaignName(source.installReferrer);
      if (!campaign.empty()) source.campaign = campaign;
      source.network = "Facebook";
    }
    if (source.network.empty()) source.network = "none";
    if (source.campaign.empty()) source.campaign = "none";
    Logger::Log("[Adjust] attribution: network:{}, campaign:{}", source.network, source.campaign);
    _context.SetAdjustAttribution(source.network, source.campaign);
  }
};

}  // namespace

AdjustFeature::AdjustFeature(Context& context) { Add<AdjustInitializeLogic>(context); }

AdjustFirstSessionDelayLogic::AdjustFirstSessionDelayLogic(Context& context)
    : ReactiveLogic(context, Query::AdjustInitialized) {}

bool AdjustFirstSessionDelayLogic::Accept(const Entity&) { return _context.isAdjustInitialized(); }

void AdjustFirstSessionDelayLogic::Handle(std::span<Entity* const>) {
  Attribution::Current().EndFirstSessionDelay();
}

}  // namespace tessera
