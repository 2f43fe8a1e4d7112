// How the game reaches what the host provides. The host owns each service; while one lives,
// `T::Current()` finds it. A test constructs just the services it needs.
#pragma once

#include <typeinfo>
#include <utility>

namespace engine {

[[noreturn]] void ThrowMissingService(const std::type_info& type);

// Instances of one service nest: the newest is current, and they end in reverse order.
template <class T>
class Service {
 public:
  static bool Exists() { return _current != nullptr; }

  static T& Current() {
    if (!_current) ThrowMissingService(typeid(T));
    return static_cast<T&>(*_current);
  }

  Service(const Service&) = delete;
  Service& operator=(const Service&) = delete;

 protected:
  Service() : _previous(std::exchange(_current, this)) {}
  ~Service() { _current = _previous; }

 private:
  static inline Service* _current = nullptr;
  Service* _previous;
};

}  // namespace engine
