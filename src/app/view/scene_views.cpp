/*
 * Hands the start scene's canvas and camera to the context when they are linked; the canvas proxy
 * stored here gives `SetUiPrefab` its default parent.
 */
#include "app/view/scene_views.h"

#include "app/view/view_proxy.h"
#include "engine/render/camera.h"

namespace tessera {

REGISTER_SCRIPT(MainCanvas);
REGISTER_SCRIPT(MainCameraView);

void MainCanvas::Set() {
  _context->isMainCanvas(true);
  _context->mainCanvasEntity()->SetUiViewProxy(&object().Require<IViewProxy>());
}

void MainCameraView::Set() { _context->SetMainCamera(&object().Require<Camera>()); }

}  // namespace tessera
