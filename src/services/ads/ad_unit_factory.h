// Makes the units that load, retry and show ads through the mediation service.
#pragma once

#include "services/ads/ad_unit.h"

namespace tessera {

class AdUnitFactory final : public IAdUnitFactory {
 public:
  std::unique_ptr<IAdUnit> CreateAdUnit(const AdUnitDesc& desc) const override;
};

}  // namespace tessera
