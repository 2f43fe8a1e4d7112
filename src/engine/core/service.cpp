/*
 * Raises the `std::logic_error` that names a service when none of its kind exists.
 */
#include "engine/core/service.h"

#include <stdexcept>

#include "engine/core/type_name.h"

namespace engine {

void ThrowMissingService(const std::type_info& type) {
  throw std::logic_error("No " + TypeName(type) + " exists");
}

}  // namespace engine
