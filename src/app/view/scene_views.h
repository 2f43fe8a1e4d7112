// The views that tie objects of the start scene to the context.
#pragma once

#include "app/view/host_view.h"

namespace tessera {

// Makes its object the parent of every screen and pop-up.
class MainCanvas final : public HostView {
  void Set() override;
};

class MainCameraView final : public HostView {
  void Set() override;
};

}  // namespace tessera
