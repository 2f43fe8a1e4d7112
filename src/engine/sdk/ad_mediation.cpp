/*
 * Formats an ad's details as one bracketed line of text, with the revenue last.
 */
#include "engine/sdk/ad_mediation.h"

#include <fmt/format.h>

namespace engine {

std::string AdInfo::ToText() const {
  return fmt::format("[adUnitId: {}, adFormat: {}, networkName: {}, placement: {}, revenue: {}]",
                     adUnitId, adFormat, networkName, placement, revenue);
}

}  // namespace engine
