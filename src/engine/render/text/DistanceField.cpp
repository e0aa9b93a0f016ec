#include "engine/render/text/DistanceField.h"

namespace Kovra::Engine {

namespace {

void LowerSquaredDistances(std::vector<float>& squares, glm::ivec2 size, OutlineEdge edge,
                           float reach) {
    const glm::ivec2 first = glm::max(glm::ivec2(glm::min(edge.From, edge.To) - reach), 0);
    const glm::ivec2 last = glm::min(glm::ivec2(glm::max(edge.From, edge.To) + reach), size - 1);
    const Vector2 along = edge.To - edge.From;
    const Vector2 projector = along / std::max(glm::dot(along, along), 1e-6f);
    for (int y = first.y; y <= last.y; ++y) {
        float* row = &squares[y * size.x];
        for (int x = first.x; x <= last.x; ++x) {
            const Vector2 offset = Vector2(x, y) + 0.5f - edge.From;
            const Vector2 gap = offset - along * Clamp01(glm::dot(offset, projector));
            row[x] = std::min(row[x], glm::dot(gap, gap));
        }
    }
}

/// Notes, at the first pixel to the right of each place where the edge crosses a row, how the
/// winding number changes there.
void MarkCrossings(std::vector<int>& turns, glm::ivec2 size, OutlineEdge edge) {
    const auto firstCentreFrom = [](float value, int limit) {
        return std::clamp(static_cast<int>(std::ceil(value - 0.5f)), 0, limit);
    };
    const int end = firstCentreFrom(std::max(edge.From.y, edge.To.y), size.y);
    for (int y = firstCentreFrom(std::min(edge.From.y, edge.To.y), size.y); y < end; ++y) {
        const float x = Lerp(edge.From.x, edge.To.x, InverseLerp(edge.From.y, edge.To.y, y + 0.5f));
        turns[y * size.x + firstCentreFrom(x, size.x - 1)] += edge.To.y > edge.From.y ? 1 : -1;
    }
}

}  // namespace

std::vector<std::uint8_t> MakeDistanceField(std::span<const OutlineEdge> outline, glm::ivec2 size,
                                            float reach) {
    std::vector<float> squares(size.x * size.y, reach * reach);
    std::vector<int> turns(squares.size());
    for (const OutlineEdge& edge : outline) {
        LowerSquaredDistances(squares, size, edge, reach);
        MarkCrossings(turns, size, edge);
    }
    std::vector<std::uint8_t> field(squares.size());
    int winding = 0;  // Closed outlines bring it back to 0 by the end of every row.
    for (std::size_t i = 0; i < field.size(); ++i) {
        winding += turns[i];
        const float depth = std::sqrt(squares[i]) / (winding != 0 ? reach : -reach);
        field[i] = static_cast<std::uint8_t>(std::lround(127.5f + 127.5f * depth));
    }
    return field;
}

}  // namespace Kovra::Engine
