/*
 * Wraps the callback-based consent service in routines and turns the stored consent strings into
 * yes-or-no answers. Each request lives in the routine that waits for it, and its error is either
 * logged or thrown, depending on the caller. The service must have finished its form before the
 * purpose and vendor questions give the current answers, because they read the preference store
 * afresh on each call.
 */
#include "services/consent/gdpr_extensions.h"

#include "app/util/debug.h"
#include "engine/io/preference_store.h"
#include "services/sdk_request.h"

namespace tessera::GdprExtensions {
namespace {

using engine::Consent;
using engine::Routine;

// Positions count from 1 while the string counts from 0. With "101", position 1 is granted, 2 is
// refused, and 4 lies past the end and so counts as refused. Positions below 1 are refused without
// reading the store.
bool IsGranted(std::string_view key, int position) {
  return position >= 1 &&
         HasAttribute(engine::PreferenceStore::Current().GetString(key), position - 1);
}

}  // namespace

Routine CheckCurrentConsentInformationStatusAndWait(engine::ConsentStatus& status) {
  SdkRequest update;
  Consent::Current().Update(update, update.receiver());
  co_await update.Answered();
  if (const auto& error = update.error()) {
    Debug::Error("[Gdpr] Update error: {} code={}", error->message, error->code);
  }
  // Read even after a failed update, so the caller gets whatever status the service holds then.
  // `status` is written after a suspension, so the caller's variable must outlive this routine.
  status = Consent::Current().status();
}

Routine ShowUmpDialogIfNeededAndWait() {
  try {
    co_await ShowUmpDialogAsync();
  } catch (const std::exception& error) {
    Debug::Error("{}", error.what());
  }
}

Routine UpdateConsentInformationAsync() {
  SdkRequest update;
  Consent::Current().Update(update, update.receiver());
  co_await update.Answered();
  update.ThrowIfFailed();
}

Routine LoadAndShowConsentFormIfRequiredAsync() {
  SdkRequest form;
  Consent::Current().ShowFormIfRequired(form, form.receiver());
  co_await form.Answered();
  form.ThrowIfFailed();
}

Routine ShowUmpDialogAsync() {
  // The update must succeed first: if it throws, the form is not requested.
  co_await UpdateConsentInformationAsync();
  co_await LoadAndShowConsentFormIfRequiredAsync();
}

Routine CheckCurrentConsentInformationStatusAsync(engine::ConsentStatus& status) {
  co_await UpdateConsentInformationAsync();
  status = Consent::Current().status();
}

void ResetGoogleConsent() { Consent::Current().Reset(); }

DmaParameters GetDmaParametersFromGoogleUmp() {
  // Purpose 1 is the gate for both answers. With "1101", personalization is true (2 and 4 granted)
  // and user data is false (3 refused); with "0111" both are false.
  if (!HasConsentForPurposeByNumber(1)) return {};
  return {.adPersonalization = HasConsentForPurposeByNumber(2) && HasConsentForPurposeByNumber(4),
          .adUserData = HasConsentForPurposeByNumber(3)};
}

bool HasAttribute(std::string_view optionsBinaryString, int index) {
  return index >= 0 && index < std::ssize(optionsBinaryString) && optionsBinaryString[index] == '1';
}

bool HasConsentForPurposeByNumber(int number) {
  return IsGranted(Consent::kPurposeConsentsKey, number);
}

bool HasPurposeLegitimateInterestsByNumber(int number) {
  return IsGranted(Consent::kPurposeInterestsKey, number);
}

bool HasVendorConsent(int vendorId) { return IsGranted(Consent::kVendorConsentsKey, vendorId); }

bool HasVendorLegitimateInterests(int vendorId) {
  return IsGranted(Consent::kVendorInterestsKey, vendorId);
}

void PrintPurposeConsents() {
  const std::string purposes =
      engine::PreferenceStore::Current().GetString(Consent::kPurposeConsentsKey);
  Debug::BrightLog("[Gdpr] Purpose {}", purposes.empty() ? "is null" : purposes);
}

}  // namespace tessera::GdprExtensions
