// The click subscription as a free function.
#pragma once

#include "app/view/host_button.h"

namespace tessera::ButtonExtensions {

inline void OnClick(HostButton& button, Subscriptions& subscriptions, const Handler<>& action) {
  button.OnClick(subscriptions, action);
}

}  // namespace tessera::ButtonExtensions
