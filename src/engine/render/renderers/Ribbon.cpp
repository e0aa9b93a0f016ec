#include "engine/render/renderers/Ribbon.h"

#include "engine/render/assets/Sprite.h"

namespace Kovra::Engine {

namespace {

bool Coincide(Vector2 a, Vector2 b) {
    return glm::distance(a, b) < 1e-4f;
}

Vector2 LeftNormal(Vector2 from, Vector2 to) {
    return glm::normalize(Vector2(from.y - to.y, to.x - from.x));
}

}  // namespace

void Ribbon::Add(Vector2 position, float width, Color tint) {
    if (!_points.empty() && Coincide(position, _points.back().Position)) return;
    _points.push_back({position, width, tint});
}

void Ribbon::Draw(DrawList& list, bool loops, const Sprite* crossSection, Paint paint) {
    if (loops && _points.size() > 1 &&
        Coincide(_points.front().Position, _points.back().Position)) {
        _points.pop_back();
    }
    const int count = static_cast<int>(_points.size());
    if (count < 2) return;

    const Rect uv = crossSection ? crossSection->Uv() : Rect{0, 0, 1, 1};
    if (crossSection) paint.Texture = crossSection->Texture().get();
    _vertices.clear();
    _indices.clear();
    for (int i = 0; i < count; ++i) {
        const Point& point = _points[i];
        const Vector2 side = Mitre(i, loops) * point.Width / 2.0f;
        _vertices.push_back({point.Position + side, {uv.Center().x, uv.Max().y}, point.Tint});
        _vertices.push_back({point.Position - side, {uv.Center().x, uv.y}, point.Tint});
        if (i + 1 == count && !loops) break;
        for (const int corner : QuadIndices) _indices.push_back((2 * i + corner) % (2 * count));
    }
    list.AddTriangles(_vertices, _indices, paint);
}

Vector2 Ribbon::Mitre(int index, bool loops) const {
    const int count = static_cast<int>(_points.size());
    const Vector2 previous = _points[(index + count - 1) % count].Position;
    const Vector2 here = _points[index].Position;
    const Vector2 next = _points[(index + 1) % count].Position;
    if (!loops && index == 0) return LeftNormal(here, next);
    if (!loops && index == count - 1) return LeftNormal(previous, here);

    const Vector2 in = LeftNormal(previous, here);
    const Vector2 out = LeftNormal(here, next);
    // The limit blunts a hairpin, whose true mitre would be a long spike.
    constexpr float SharpestTurn = 0.25f;
    return (in + out) / std::max(1 + glm::dot(in, out), SharpestTurn);
}

}  // namespace Kovra::Engine
