#pragma once

#include "engine/core/Component.h"

namespace Kovra {

/// The canvas that shows the main image. It places widgets over points of the game's world.
class MainImageDisplayCanvas : public Component {
public:
    Ref<RectTransform> DisplayRectTransfrom;

    void Describe(Fields& fields) override;

    /// Where the main camera shows the point, measured from the centre of its image, at depth `z`.
    Vector3 ConvertGameWorldToCanvasWorldPosition(Vector3 gameWorld, float z) const;

private:
    Vector2 _renderImageSize;
};

}  // namespace Kovra
