/*
 * Adds one to the saved session counter when its logic is initialized; the cloud feature registers
 * no logic.
 */
#include "app/savedata/session.h"

#include <limits>

#include "app/savedata/savedata.h"

namespace tessera {
namespace {

class SessionStartLogic final : public InitializeLogic {
 public:
  using InitializeLogic::InitializeLogic;

  void Initialize() override {
    int& starts = _context.savedata().Value->data.stats.session.currentSession;
    // Stops at the largest int, because one more step would be signed overflow.
    if (starts < std::numeric_limits<int>::max()) ++starts;
  }
};

}  // namespace

SessionFeature::SessionFeature(Context& context) { Add<SessionStartLogic>(context); }

CloudSaveFeature::CloudSaveFeature(Context& /*context*/) {}

}  // namespace tessera
