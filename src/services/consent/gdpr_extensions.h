// Talks to the consent service and reads the answers that it leaves in the preference store.
#pragma once

#include <string_view>

#include "engine/scene/routine.h"
#include "engine/sdk/consent.h"

namespace tessera {

struct DmaParameters {
  bool adPersonalization = false;
  bool adUserData = false;
};

namespace GdprExtensions {

inline constexpr int kAdjustVendorId = 597;

// These log an error of the service and carry on.
engine::Routine CheckCurrentConsentInformationStatusAndWait(engine::ConsentStatus& status);
engine::Routine ShowUmpDialogIfNeededAndWait();

// These throw it.
engine::Routine UpdateConsentInformationAsync();
engine::Routine LoadAndShowConsentFormIfRequiredAsync();
engine::Routine ShowUmpDialogAsync();
engine::Routine CheckCurrentConsentInformationStatusAsync(engine::ConsentStatus& status);

void ResetGoogleConsent();

DmaParameters GetDmaParametersFromGoogleUmp();

// `index` counts from 0; purposes and vendors count from 1.
bool HasAttribute(std::string_view optionsBinaryString, int index);
bool HasConsentForPurposeByNumber(int number);
bool HasPurposeLegitimateInterestsByNumber(int number);
bool HasVendorConsent(int vendorId);
bool HasVendorLegitimateInterests(int vendorId);
void PrintPurposeConsents();

}  // namespace GdprExtensions

}  // namespace tessera
