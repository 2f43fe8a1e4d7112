// A callable bound to the object it works on. Once that object is gone, calling it does nothing.
//
//   card.OnDrag({*this, &CardView::UpdatePosition});
//   card.OnIndex({*this, [this](const IndexComponent& index) { ... }});
//
// The function may leave out all of the arguments. Copies of a handler are equal, and so are two
// handlers of one method on one object.
#pragma once

#include <array>
#include <cstring>
#include <functional>
#include <memory>
#include <type_traits>

#include "engine/core/handle.h"

namespace ECS {

// The owner of a handler that works on nothing that can end.
inline constexpr engine::Lifetime kForever;

template <class... Args>
class Handler {
 public:
  template <class Function>
  requires(!std::is_member_function_pointer_v<Function>)
      Handler(engine::Lifetime owner, Function function)
      : _owner(owner),
        _dropsArguments(!std::is_invocable_v<Function&, Args...>),
        _call(std::make_shared<const Call>(
            [function = std::move(function)]([[maybe_unused]] Args... args) mutable {
              if constexpr (std::is_invocable_v<Function&, Args...>) {
                function(args...);
              } else {
                function();
              }
            })) {}

  template <class Owner, class Method>
  requires std::is_member_function_pointer_v<Method> Handler(Owner& owner, Method method)
      : Handler(owner.lifetime(), [&owner, method]([[maybe_unused]] Args... args) {
          if constexpr (std::is_invocable_v<Method, Owner&, Args...>) {
            (owner.*method)(args...);
          } else {
            (owner.*method)();
          }
        }) {
    static_assert(sizeof method <= sizeof(MethodBytes));
    std::memcpy(_method.data(), &method, sizeof method);
    _dropsArguments = !std::is_invocable_v<Method, Owner&, Args...>;
  }

  // One handler without arguments can serve several signals.
  template <std::same_as<Handler<>> Plain>
  requires(sizeof...(Args) > 0) Handler(const Plain& plain)
      : Handler(plain.owner(), [plain] { plain(); }) {}

  engine::Lifetime owner() const { return _owner; }
  // Whether the function leaves out the arguments.
  bool dropsArguments() const { return _dropsArguments; }

  void operator()(Args... args) const {
    if (_owner.isAlive()) (*_call)(args...);
  }

  bool operator==(const Handler& other) const {
    return _call == other._call ||
           (_method != MethodBytes{} && _method == other._method && _owner == other._owner);
  }

 private:
  using Call = std::function<void(Args...)>;
  using MethodBytes = std::array<char, 2 * sizeof(void*)>;

  engine::Lifetime _owner;
  bool _dropsArguments;
  std::shared_ptr<const Call> _call;
  MethodBytes _method{};  // All zero for a closure.
};

}  // namespace ECS
