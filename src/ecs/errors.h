// What the framework throws when it is misused. It catches nothing itself.
#pragma once

#include <stdexcept>
#include <string>

namespace ECS {

class ECSException : public std::runtime_error {
 public:
  explicit ECSException(const std::string& message, const std::string& hint = {})
      : std::runtime_error(hint.empty() ? message : message + '\n' + hint) {}
};

class EntityDisabledException : public ECSException {
 public:
  explicit EntityDisabledException(const std::string& message)
      : ECSException(message + "\nEntity is disabled!", "The entity has already been destroyed.") {}
};

}  // namespace ECS
