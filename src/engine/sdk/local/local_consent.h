// A stand-in for consent management. Nothing leaves the device, so consent is not required unless
// the local settings say so; then a form offers to accept or refuse all purposes.
#pragma once

#include "engine/sdk/consent.h"

namespace engine {

class LocalConsent final : public Consent {
 public:
  void Update(Lifetime owner, SdkAnswer answer) override;
  ConsentStatus status() const override;
  void ShowFormIfRequired(Lifetime owner, SdkAnswer answer) override;
  void Reset() override;

 private:
  bool _isUpdated = false;
};

}  // namespace engine
