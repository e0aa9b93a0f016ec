/*
 * Pixel rectangles are made by rounding edges, and clipped to one another.
 */
#include "engine/render/GraphicsDevice.h"

namespace Kovra::Engine {

PixelRect PixelRect::Nearest(Rect area) {
    // Far beyond any surface, yet safe to add and subtract as integers.
    constexpr float Limit = 1e8f;
    const auto round = [](float edge) {
        // `fmax` passes over NaN, so such an edge becomes -1e8.
        return static_cast<int>(std::lround(std::fmin(std::fmax(edge, -Limit), Limit)));
    };
    const int left = round(area.x);
    const int bottom = round(area.y);
    // Sizes come from rounded edges, so neighbours sharing an edge leave no gap.
    return {left, bottom, round(area.Max().x) - left, round(area.Max().y) - bottom};
}

PixelRect PixelRect::Intersection(PixelRect other) const {
    const int left = std::max(x, other.x);
    const int bottom = std::max(y, other.y);
    const int right = std::min(x + width, other.x + other.width);
    const int top = std::min(y + height, other.y + other.height);
    // Rectangles that don't meet give size 0, never a negative one.
    return {left, bottom, std::max(right - left, 0), std::max(top - bottom, 0)};
}

}  // namespace Kovra::Engine
