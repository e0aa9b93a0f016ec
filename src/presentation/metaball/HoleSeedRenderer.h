#pragma once

#include <memory>
#include <vector>

#include "engine/render/Renderer.h"

namespace Kovra {

/// Draws a metaball seed on every hole of the board in play. Seeds swell as their holes open,
/// shrink as they close, and stir meanwhile, so that the blobs made of them seem alive.
class HoleSeedRenderer : public Renderer {
public:
    void Describe(Fields& fields) override;
    void Draw(DrawList& list) override;
    /// The part of the world that the seeds reach; empty without any.
    Rect Bounds() const;
    /// Play seconds that the seeds have stirred for.
    float Phase() const { return _phase; }

protected:
    void LateUpdate() override;

private:
    struct Seed {
        Vector2 Centre;
        Vector2 CellSize;
        /// From 0, closed, to 1, open.
        float Growth = 0;
    };

    std::shared_ptr<Sprite> _sprite;
    /// The width of a full seed and the reach of its stirring, in cells.
    float _size = 1.8f;
    float _stir = 0.05f;
    /// Seconds from closed to open.
    float _growTime = 0.35f;
    float _phase = 0;
    /// One for each cell.
    std::vector<Seed> _seeds;
};

}  // namespace Kovra
