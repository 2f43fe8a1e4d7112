// Deep copies of records.
#pragma once

#include <memory>

namespace tessera::ObjectCopyExtension {

// A record declares `kSerializable` to promise that a plain copy shares nothing with it.
template <class T>
T Clone(const T& source) {
  static_assert(
      requires { requires T::kSerializable; }, "The type must be serializable.");
  return source;
}

template <class T>
std::shared_ptr<T> Clone(const std::shared_ptr<T>& source) {
  return source ? std::make_shared<T>(Clone(*source)) : nullptr;
}

}  // namespace tessera::ObjectCopyExtension
