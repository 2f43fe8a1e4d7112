/*
 * Polls the input service once per run and copies its answers into unique components of the
 * context. `Update` must come first, since the getters only return what it worked out.
 */
#include "app/input/input_feature.h"

#include "app/input/input_service.h"

namespace tessera {
namespace {

class EmitPointerInputLogic final : public RunLogic {
 public:
  EmitPointerInputLogic(Context& context, std::unique_ptr<IInputService> input)
      : RunLogic(context), _input(std::move(input)) {}

  void Run() override {
    _input->Update();
    const Vec2 position = _input->pointerScreenPos();
    if (_input->pointerDownThisFrame()) _context.SetPointerDown(position);
    if (_input->pointerUpThisFrame()) _context.SetPointerUp(position);
    if (_input->clickThisFrame()) _context.SetPointerClick(position);
    MovePointer(position);
    _context.isPointerHeld(_input->isPointerHeld());
  }

 private:
  // In place, so that nothing is woken every frame.
  void MovePointer(Vec2 position) {
    if (_context.hasPointerDrag()) {
      // The new position goes into `PointerDrag` and the one it replaces into `LastPointerDrag`,
      // so their difference is this frame's movement.
      _context.lastPointerDrag().ScreenPos =
          std::exchange(_context.pointerDrag().ScreenPos, position);
    } else {
      // On the first run both get the same position, so the first movement is zero.
      _context.SetLastPointerDrag(position);
      _context.SetPointerDrag(position);
    }
  }

  std::unique_ptr<IInputService> _input;
};

}  // namespace

InputFeature::InputFeature(Context& context) {
  Add<EmitPointerInputLogic>(context, std::make_unique<LegacyInputService>());
}

}  // namespace tessera
