// Lets a routine wait for the answer of an outside service:
//
//   SdkRequest update;
//   consent.Update(update, update.receiver());
//   co_await update.Answered();
//
// The request is the answer's owner, so an answer that outlives the routine is dropped.
#pragma once

#include <optional>
#include <stdexcept>

#include "engine/scene/routine.h"
#include "engine/sdk/report.h"

namespace tessera {

class SdkRequest : public engine::Tracked {
 public:
  engine::SdkAnswer receiver() {
    return [this](const std::optional<engine::SdkError>& error) {
      _error = error;
      _isAnswered = true;
    };
  }

  auto Answered() const {
    return engine::Until([this] { return _isAnswered; });
  }

  const std::optional<engine::SdkError>& error() const { return _error; }

  void ThrowIfFailed() const {
    if (_error) throw std::runtime_error(_error->message);
  }

 private:
  std::optional<engine::SdkError> _error;
  bool _isAnswered = false;
};

}  // namespace tessera
