#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "engine/render/GraphicsDevice.h"

namespace Kovra::Engine {

/// The triangles of a quad whose corners are listed row by row.
inline constexpr std::array QuadIndices{0, 1, 2, 2, 1, 3};

/// All that the shapes of one draw call have in common.
struct DrawState {
    Engine::Texture* Texture = nullptr;
    /// Only a material with a shader.
    const Engine::Material* Material = nullptr;
    int Pass = 0;
    bool IsText = false;
    /// Every texel falls on one pixel, so the texture needs no filtering.
    bool IsOneToOne = false;
    /// The tint is white, so the texture needn't be multiplied by it.
    bool IsUntinted = false;
    BlendMode Blend = BlendMode::Alpha;
    PixelRect Clip{};

    friend bool operator==(const DrawState&, const DrawState&) = default;
};

/// Gathers shapes into draw calls. A shape joins an earlier batch of its state whenever nothing
/// drawn in between lies under it, so the picture is that of drawing them one by one.
class Batcher {
public:
    struct Bounds {
        Vector2 Min;
        Vector2 Max;
    };

    struct Batch {
        DrawState State;
        std::vector<std::uint32_t> Indices;
        /// Of each shape, and of them all.
        std::vector<Bounds> Shapes;
        Bounds Extent;
    };

    void Begin(PixelRect area);
    void Add(DrawState state, std::span<const DeviceVertex> vertices, std::span<const int> indices);

    std::span<const DeviceVertex> Vertices() const { return _vertices; }
    std::span<const Batch> Batches() const { return {_batches.data(), _batchCount}; }

private:
    Batch& BatchFor(const DrawState& state, Bounds bounds);

    PixelRect _area;
    std::vector<DeviceVertex> _vertices;
    /// Those beyond the count are kept for their storage.
    std::vector<Batch> _batches;
    std::size_t _batchCount = 0;
};

}  // namespace Kovra::Engine
