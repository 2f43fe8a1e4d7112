// How the local stand-ins answer a request: with the next frame's completions.
#pragma once

#include "engine/core/completions.h"
#include "engine/sdk/report.h"

namespace engine {

inline void AnswerLater(Lifetime owner, SdkAnswer answer, std::optional<SdkError> error = {}) {
  Completions::Current().Post(
      owner, [answer = std::move(answer), error = std::move(error)] { answer(error); });
}

}  // namespace engine
