// References that cannot dangle. Whatever derives from `Tracked` takes a slot while it lives; a
// `Handle` remembers the slot and its generation and reads as empty afterwards. Main thread only.
#pragma once

#include <concepts>
#include <cstdint>
#include <stdexcept>
#include <vector>

namespace engine {

class Tracked;

// Tells whether one object still lives. The default lifetime belongs to nothing and never ends.
class Lifetime {
 public:
  constexpr Lifetime() = default;
  Lifetime(const Tracked& owner);

  bool isAlive() const { return _slot == 0 || _generations[_slot] == _generation; }
  std::uint32_t slot() const { return _slot; }

  friend bool operator==(Lifetime, Lifetime) = default;

 private:
  friend class Tracked;

  // Never freed, so that handles in static objects stay readable to the end.
  static inline std::uint32_t* _generations = nullptr;

  std::uint32_t _slot = 0;
  std::uint32_t _generation = 0;
};

class Tracked {
 public:
  Tracked() { BeginLifetime(); }
  virtual ~Tracked() { EndLifetime(); }
  Tracked(const Tracked&) = delete;
  Tracked& operator=(const Tracked&) = delete;

  Lifetime lifetime() const { return _lifetime; }

  // Grows whenever any lifetime ends, so that a sweep for the dead can be skipped while it stands.
  static std::uint64_t endedLifetimes() { return _endedLifetimes; }

 protected:
  // Empties every handle to this object ahead of its destructor.
  void EndLifetime();
  // Starts a new life after `EndLifetime`, which the old handles do not see.
  void BeginLifetime();

 private:
  static inline std::uint64_t _endedLifetimes = 0;

  Lifetime _lifetime;
};

inline Lifetime::Lifetime(const Tracked& owner) : Lifetime(owner.lifetime()) {}

class EmptyHandleError : public std::logic_error {
 public:
  EmptyHandleError()
      : std::logic_error("Used a handle to an object that is gone or was never set") {}
};

[[noreturn]] void ThrowEmptyHandle();

// `T` is a tracked class or an interface that one implements; it may be incomplete where the handle
// is only stored.
template <class T>
class Handle {
 public:
  Handle() = default;
  Handle(std::nullptr_t) {}
  Handle(T* object) : _object(object), _lifetime(object ? LifetimeOf(*object) : Lifetime()) {}

  template <class Derived>
  requires std::convertible_to<Derived*, T*> Handle(const Handle<Derived>& other)
      : _object(other.get()), _lifetime(other.lifetime()) {}

  T* get() const { return _lifetime.isAlive() ? _object : nullptr; }
  Lifetime lifetime() const { return _lifetime; }

  // Grows whenever any lifetime ends, so that a sweep for the dead can be skipped while it stands.
  static std::uint64_t endedLifetimes() { return _endedLifetimes; }
  explicit operator bool() const { return get() != nullptr; }

  T* operator->() const { return &**this; }
  T& operator*() const {
    T* object = get();
    if (!object) ThrowEmptyHandle();
    return *object;
  }

  friend bool operator==(const Handle& a, const Handle& b) { return a.get() == b.get(); }

 private:
  static Lifetime LifetimeOf(T& object) {
    if constexpr (std::derived_from<T, Tracked>) {
      return object.lifetime();
    } else {
      return dynamic_cast<const Tracked&>(object).lifetime();
    }
  }

  T* _object = nullptr;
  static inline std::uint64_t _endedLifetimes = 0;

  Lifetime _lifetime;
};

template <class T>
Handle(T*) -> Handle<T>;

}  // namespace engine
