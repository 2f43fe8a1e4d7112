// The social network's service, which only hears that the game was started. The host owns it.
#pragma once

#include <functional>

#include "engine/core/handle.h"
#include "engine/core/service.h"

namespace engine {

class Social : public Service<Social> {
 public:
  virtual ~Social() = default;

  // `done` is called whether or not it worked; `isInitialized` tells.
  virtual void Initialize(Lifetime owner, std::function<void()> done) = 0;
  virtual bool isInitialized() const = 0;
  virtual bool isLoggedIn() const = 0;
  virtual void ActivateApp() = 0;
};

}  // namespace engine
