// The service that knows whether the player must be asked for consent, and asks. It leaves the
// answers in the preference store, one "1" or "0" per purpose or vendor. The host owns it.
#pragma once

#include <array>
#include <string_view>

#include "engine/core/handle.h"
#include "engine/core/service.h"
#include "engine/sdk/report.h"

namespace engine {

// `Obtained` means that the player has answered, whatever the answer was.
enum class ConsentStatus { Unknown, NotRequired, Required, Obtained };

constexpr auto EnumNames(ConsentStatus) {
  return std::to_array<std::string_view>({"Unknown", "NotRequired", "Required", "Obtained"});
}

class Consent : public Service<Consent> {
 public:
  static constexpr std::string_view kPurposeConsentsKey = "IABTCF_PurposeConsents";
  static constexpr std::string_view kPurposeInterestsKey = "IABTCF_PurposeLegitimateInterests";
  static constexpr std::string_view kVendorConsentsKey = "IABTCF_VendorConsents";
  static constexpr std::string_view kVendorInterestsKey = "IABTCF_VendorLegitimateInterests";

  virtual ~Consent() = default;

  virtual void Update(Lifetime owner, SdkAnswer answer) = 0;
  virtual ConsentStatus status() const = 0;
  // Answers once the form is dismissed, or when none is needed.
  virtual void ShowFormIfRequired(Lifetime owner, SdkAnswer answer) = 0;
  // Forgets the player's answers.
  virtual void Reset() = 0;
};

}  // namespace engine
