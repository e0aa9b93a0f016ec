#pragma once

#include <vector>

#include "engine/core/Math.h"

namespace Kovra::Engine {

/// Flat, unlit triangles, seen from both sides.
struct Mesh {
    std::vector<Vector3> Vertices;
    /// Three indices each.
    std::vector<int> Triangles;
    /// Either may be left empty.
    std::vector<Vector2> Uvs;
    std::vector<Color> Colors;

    void Describe(Fields& fields);
    /// Keeps the storage, for a mesh that is refilled every frame.
    void Clear();
};

}  // namespace Kovra::Engine
