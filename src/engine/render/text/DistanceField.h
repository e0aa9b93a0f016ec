#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "engine/core/Math.h"

namespace Kovra::Engine {

/// A straight piece of a shape's closed outlines.
struct OutlineEdge {
    Vector2 From;
    Vector2 To;
};

/// The distance from each pixel's centre to the outline, bottom row first: 0 at `reach` pixels
/// outside, half on the outline and 255 at `reach` pixels inside.
std::vector<std::uint8_t> MakeDistanceField(std::span<const OutlineEdge> outline, glm::ivec2 size,
                                            float reach);

}  // namespace Kovra::Engine
