#include "engine/ui/canvas/CanvasScaler.h"

#include "engine/core/Fields.h"

namespace Kovra::Engine {

void CanvasScaler::Describe(Fields& fields) {
    fields("referenceResolution", ReferenceResolution);
    fields("matchWidthOrHeight", MatchWidthOrHeight);
}

float CanvasScaler::ScaleFactor(Vector2 screenSize) const {
    const Vector2 ratio = screenSize / glm::max(ReferenceResolution, Vector2(1));
    if (!MatchWidthOrHeight) return std::min(ratio.x, ratio.y);
    // A geometric mean, so that twice as wide and half as high cancel out at 0.5.
    return std::pow(ratio.x, 1 - *MatchWidthOrHeight) * std::pow(ratio.y, *MatchWidthOrHeight);
}

}  // namespace Kovra::Engine
