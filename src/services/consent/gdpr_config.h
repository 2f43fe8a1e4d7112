// The links of the consent notice: the asset "GdprConfig".
#pragma once

#include <string>

#include "engine/core/fields.h"

namespace tessera {

struct IGdprConfig {
  std::string TermsOfUseUrl;
  std::string PrivacyPolicyUrl;

  void Fields(engine::FieldList& field) {
    field("TermsOfUseUrl", TermsOfUseUrl);
    field("PrivacyPolicyUrl", PrivacyPolicyUrl);
  }
};

}  // namespace tessera
