/*
 * Turns points of the game's world into positions on the canvas by way of the main camera.
 */
#include "presentation/screen/MainImageDisplayCanvas.h"

#include "engine/core/Fields.h"
#include "engine/render/Camera.h"
#include "engine/ui/canvas/RectTransform.h"
#include "foundation/cameras/MainCamera.h"

namespace Kovra {

void MainImageDisplayCanvas::Describe(Fields& fields) {
    fields("_displayRectTransfrom", DisplayRectTransfrom);
    fields("_renderImageSize", _renderImageSize);
}

Vector3 MainImageDisplayCanvas::ConvertGameWorldToCanvasWorldPosition(Vector3 gameWorld,
                                                                      float z) const {
    // With an image of 756 by 1344, the screen point (500, 672) becomes (122, 0), and `z` replaces
    // the depth from the camera.
    return {Vector2(MainCamera().WorldToScreenPoint(gameWorld)) - _renderImageSize / 2.0f, z};
}

}  // namespace Kovra
