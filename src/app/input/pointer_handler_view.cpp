#include "app/view/host_view.h"
#include "engine/ui/event_system.h"

namespace tessera {
namespace {

// Turns the presses on a UI object into the pointer components. It swallows drags.
class PointerHandlerView final : public HostView, public PressTarget, public DragTarget {
  void Set() override {}

  void OnPointerDown(const PointerEvent& at) override { _context->SetPointerDown(at.position); }
  void OnPointerUp(const PointerEvent& at) override { _context->SetPointerUp(at.position); }
  void OnPointerClick(const PointerEvent& at) override { _context->SetPointerClick(at.position); }
};
REGISTER_SCRIPT(PointerHandlerView);

}  // namespace
}  // namespace tessera
