#pragma once

#include <vector>

#include "engine/render/DrawList.h"

namespace Kovra::Engine {

/// Builds the triangles of a band along a path. It is kept for its storage.
class Ribbon {
public:
    void Clear() { _points.clear(); }
    /// A point on top of the one before is left out.
    void Add(Vector2 position, float width, Color tint);
    /// The middle column of `crossSection`, if there is one, is laid across the band.
    void Draw(DrawList& list, bool loops, const Sprite* crossSection, Paint paint);

private:
    struct Point {
        Vector2 Position;
        float Width;
        Color Tint;
    };

    /// From the point to the band's left edge, for a half-width of 1.
    Vector2 Mitre(int index, bool loops) const;

    std::vector<Point> _points;
    std::vector<Vertex> _vertices;
    std::vector<int> _indices;
};

}  // namespace Kovra::Engine
