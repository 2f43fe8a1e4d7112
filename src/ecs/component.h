#pragma once

namespace ECS {

// The common type of component slots and pools. The context owns every component object.
struct IComponent {
  virtual ~IComponent() = default;
};

}  // namespace ECS
