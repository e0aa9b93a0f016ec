/*
 * Collects shapes in pixels into batches of equal state that share one vertex list. Begin starts a
 * picture and must come before its shapes; Add then drops what can't be seen, lets BatchFor choose
 * a batch and appends to it. Overlap is judged by bounding boxes, which may keep batches apart
 * needlessly but never changes the picture.
 */
#include "engine/render/Batcher.h"

namespace Kovra::Engine {

namespace {

using Bounds = Batcher::Bounds;

Bounds BoundsOf(std::span<const DeviceVertex> vertices) {
    // There must be at least one vertex to start from.
    Bounds bounds{vertices.front().Position, vertices.front().Position};
    for (const DeviceVertex& vertex : vertices) {
        bounds = {glm::min(bounds.Min, vertex.Position), glm::max(bounds.Max, vertex.Position)};
    }
    return bounds;
}

Bounds Intersection(Bounds a, Bounds b) {
    return {glm::max(a.Min, b.Min), glm::min(a.Max, b.Max)};
}

bool HasArea(Bounds bounds) {
    // Boxes that only touch have no common area, so neighbouring tiles don't block each other.
    return bounds.Min.x < bounds.Max.x && bounds.Min.y < bounds.Max.y;
}

bool Covers(const Batcher::Batch& batch, Bounds bounds) {
    const auto overlaps = [bounds](Bounds other) { return HasArea(Intersection(bounds, other)); };
    // The extent rules out most batches before their shapes are searched one by one.
    return overlaps(batch.Extent) && std::ranges::any_of(batch.Shapes, overlaps);
}

}  // namespace

void Batcher::Begin(PixelRect area) {
    _area = area;
    _vertices.clear();
    _batchCount = 0;
}

void Batcher::Add(DrawState state, std::span<const DeviceVertex> vertices,
                  std::span<const int> indices) {
    if (indices.empty()) return;
    const auto within = [](Bounds bounds, PixelRect area) {
        return Intersection(bounds, {area.ToRect().Min(), area.ToRect().Max()});
    };
    const Bounds onTarget = within(BoundsOf(vertices), _area);
    const Bounds visible = within(onTarget, state.Clip);
    if (!HasArea(visible)) return;
    // A clip that cuts nothing off needn't set the shape apart.
    if (visible.Min == onTarget.Min && visible.Max == onTarget.Max) state.Clip = _area;

    Batch& batch = BatchFor(state, visible);
    batch.Shapes.push_back(visible);
    batch.Extent = {glm::min(batch.Extent.Min, visible.Min),
                    glm::max(batch.Extent.Max, visible.Max)};
    // Indices count from the shape's own first vertex: with 8 vertices stored, index 2 becomes 10.
    // The size must therefore be read before the insertion.
    const auto first = static_cast<std::uint32_t>(_vertices.size());
    for (const int index : indices) batch.Indices.push_back(first + index);
    _vertices.insert(_vertices.end(), vertices.begin(), vertices.end());
}

Batcher::Batch& Batcher::BatchFor(const DrawState& state, Bounds bounds) {
    // The earliest batch that will do leaves the most room for the shapes that go on top.
    const auto begin = _batches.begin();
    const auto end = begin + _batchCount;
    const auto earliest = std::ranges::find(begin, end, state, &Batch::State);
    Batch* found = nullptr;
    // Walks back from the newest batch and stops at one that the shape overlaps, since the shape
    // must be drawn after it. That batch itself will still do if its state matches, as its indices
    // are drawn in order.
    for (auto batch = end; batch != earliest;) {
        --batch;
        if (batch->State == state) found = &*batch;
        if (batch == earliest || Covers(*batch, bounds)) break;
    }
    if (found) return *found;

    if (_batchCount == _batches.size()) _batches.emplace_back();
    Batch& batch = _batches[_batchCount++];
    batch.State = state;
    batch.Indices.clear();
    batch.Shapes.clear();
    // Starting from the shape's own bounds keeps the extent from reaching to zero.
    batch.Extent = bounds;
    return batch;
}

}  // namespace Kovra::Engine
