/*
 * Maps the settings resource to a `LocalSettings`: `Current` loads the asset by its path, `Load`
 * reads the record, and `Fields` ties each JSON key to a member.
 */
#include "engine/sdk/local/local_settings.h"

#include <nlohmann/json.hpp>

#include "engine/core/log.h"

namespace engine {

void Codec<RemoteText>::Read(const JsonReader& json, RemoteText& value) {
  // `dump()` would keep a string's quotes, so strings are taken bare; 5 becomes "5" and true
  // becomes "true".
  value.text = json.isString() ? json.AsString() : json.value().dump();
}

Asset<LocalSettings> LocalSettings::Load(Resources& resources, std::string_view path) {
  std::optional<LocalSettings> settings;
  Guarded("the local services' settings",
          [&] { settings = resources.ReadRecord<LocalSettings>(path); });
  // `settings` is still empty if there was no record or reading it failed. The asset is therefore
  // never null, and `Current` dereferences it unchecked.
  return std::make_shared<LocalSettings>(settings.value_or(LocalSettings()));
}

LocalSettings& LocalSettings::Current() {
  return *Resources::Current().Load<LocalSettings>("config/LocalServices.json");
}

void LocalSettings::Fields(FieldList& field) {
  field("adsHaveNoFill", adsHaveNoFill);
  field("adsFailOnDisplay", adsFailOnDisplay);
  field("analyticsUnavailable", analyticsUnavailable);
  field("remoteFetchFails", remoteFetchFails);
  field("socialFails", socialFails);
  field("consentRequired", consentRequired);
  field("consentUpdateFails", consentUpdateFails);
  field("consentFormFails", consentFormFails);
  field("installNetwork", installSource.network);
  field("installCampaign", installSource.campaign);
  field("installReferrer", installSource.installReferrer);
  field("remoteValues", remoteValues);
}

}  // namespace engine
