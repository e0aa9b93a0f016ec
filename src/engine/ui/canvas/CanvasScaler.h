#pragma once

#include <optional>

#include "engine/core/Component.h"

namespace Kovra::Engine {

/// Scales the canvas beside it with the screen. Without one, a canvas unit is a pixel.
class CanvasScaler : public Component {
public:
    Vector2 ReferenceResolution{756, 1344};
    /// 0 keeps the reference width, 1 the reference height. Unset, the canvas keeps whichever
    /// leaves all of the reference area on the screen.
    std::optional<float> MatchWidthOrHeight;

    void Describe(Fields& fields) override;

    /// Pixels to a canvas unit.
    float ScaleFactor(Vector2 screenSize) const;
};

}  // namespace Kovra::Engine
