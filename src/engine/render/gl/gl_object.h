// Ownership of what lives in the GL context.
#pragma once

#include <unordered_map>
#include <utility>

#include <GLES3/gl3.h>

#include "engine/core/handle.h"

namespace engine {

class GlObject {
 public:
  using Deleter = void (*)(GLuint);

  GlObject(GLuint name, Deleter deleter) : _name(name), _deleter(deleter) {}
  GlObject(GlObject&& other) noexcept
      : _name(std::exchange(other._name, 0)), _deleter(other._deleter) {}
  ~GlObject() {
    if (_name != 0) _deleter(_name);
  }

  // For the kinds that GL makes and deletes by the list.
  template <auto Generate, auto Delete>
  static GlObject Make() {
    GLuint name = 0;
    Generate(1, &name);
    return {name, [](GLuint dead) { Delete(1, &dead); }};
  }

  operator GLuint() const { return _name; }

 private:
  GLuint _name;
  Deleter _deleter;
};

// The context's counterpart of each asset, kept for as long as the asset lives.
template <class T>
class GlCache {
 public:
  template <class Make>
  T& Of(Lifetime asset, Make make) {
    if (const auto found = _entries.find(asset.slot()); found != _entries.end()) {
      if (found->second.first == asset) return found->second.second;
      _entries.erase(found);
    }
    return _entries.try_emplace(asset.slot(), asset, make()).first->second.second;
  }

  void DropOrphans() {
    std::erase_if(_entries, [](const auto& entry) { return !entry.second.first.isAlive(); });
  }

  // Drops counterparts of live assets too; `Of` makes them again when they are next needed.
  // Returns how many it dropped.
  template <class Unneeded>
  std::size_t DropIf(Unneeded unneeded) {
    return std::erase_if(_entries,
                         [&](const auto& entry) { return unneeded(entry.second.second); });
  }

 private:
  std::unordered_map<std::uint32_t, std::pair<Lifetime, T>> _entries;
};

}  // namespace engine
