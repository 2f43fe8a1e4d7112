/*
 * Decides the consent status from the local settings, one stored preference and a flag for this
 * launch. Callers run Update first and then ShowFormIfRequired, which opens the form only while
 * the status is Required. The form's result is stored, so later launches find it. Requests are
 * answered through AnswerLater, never inside the call.
 */
#include "engine/sdk/local/local_consent.h"

#include "engine/io/preference_store.h"
#include "engine/sdk/local/answer.h"
#include "engine/sdk/local/local_settings.h"
#include "engine/sdk/local/placeholder.h"

namespace engine {
namespace {

constexpr std::size_t kPurposeCount = 11;
constexpr int kUpdateErrorCode = 1;
constexpr int kFormErrorCode = 2;

// A refusal is stored too, as 11 zeros instead of 11 ones, so status() gives Obtained after either
// answer.
void StorePurposes(bool accepted) {
  PreferenceStore& preferences = PreferenceStore::Current();
  preferences.SetString(Consent::kPurposeConsentsKey,
                        std::string(kPurposeCount, accepted ? '1' : '0'));
  preferences.Save();
}

}  // namespace

void LocalConsent::Update(Lifetime owner, SdkAnswer answer) {
  // A failed update leaves the flag alone, so an earlier success in this launch still counts.
  if (LocalSettings::Current().consentUpdateFails) {
    return AnswerLater(owner, answer, SdkError{"The update is set to fail", kUpdateErrorCode});
  }
  _isUpdated = true;
  AnswerLater(owner, answer);
}

// An earlier answer holds even when this launch's update fails.
ConsentStatus LocalConsent::status() const {
  const bool isRequired = LocalSettings::Current().consentRequired;
  if (isRequired && PreferenceStore::Current().Has(kPurposeConsentsKey)) {
    return ConsentStatus::Obtained;
  }
  if (!_isUpdated) return ConsentStatus::Unknown;
  return isRequired ? ConsentStatus::Required : ConsentStatus::NotRequired;
}

void LocalConsent::ShowFormIfRequired(Lifetime owner, SdkAnswer answer) {
  if (status() != ConsentStatus::Required) return AnswerLater(owner, answer);

  Placeholder* form =
      LocalSettings::Current().consentFormFails ? nullptr : Placeholder::Open("Sdk/ConsentForm");
  if (!form)
    return AnswerLater(owner, answer, SdkError{"The form cannot be shown", kFormErrorCode});
  form->onClosed.Add({}, [owner, answer](bool accepted) {
    // Stored before the answer is posted, so the caller already finds the status Obtained.
    StorePurposes(accepted);
    AnswerLater(owner, answer);
  });
}

void LocalConsent::Reset() {
  // The status is Unknown again, so the form stays away until the next successful Update.
  _isUpdated = false;
  PreferenceStore::Current().Delete(kPurposeConsentsKey);
  PreferenceStore::Current().Save();
}

}  // namespace engine
