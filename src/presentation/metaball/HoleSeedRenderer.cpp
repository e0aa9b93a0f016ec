/*
 * Keeps one seed for each board cell and draws those that are not fully closed as additive
 * sprites. LateUpdate moves each seed's growth towards open or closed by the state of its cell,
 * and Bounds and Draw read what it left. One shared phase drives the stirring, offset by a seed's
 * index, so the order of the cells must stay steady for the motion to be smooth.
 */
#include "presentation/metaball/HoleSeedRenderer.h"

#include "board/cells/Tile.h"
#include "board/game/BaseGameData.h"
#include "board/game/CurrentGame.h"
#include "engine/core/Fields.h"
#include "engine/core/Time.h"
#include "engine/render/DrawList.h"
#include "engine/render/assets/Sprite.h"

namespace Kovra {

namespace {

/// Radians between the stirring of one cell and the next; no two neighbours keep step.
constexpr float GoldenAngle = 2.39996f;

bool IsOpenHole(const ITile& cell) {
    using enum TileStateFlag;
    return cell.HasState(HoleLevel1) && !cell.HasState(HoleLevel2 | HoleLevel3 | Empty);
}

}  // namespace

void HoleSeedRenderer::Describe(Fields& fields) {
    Renderer::Describe(fields);
    fields("_sprite", _sprite);
    fields("_size", _size);
    fields("_stir", _stir);
    fields("_growTime", _growTime);
}

void HoleSeedRenderer::LateUpdate() {
    const BaseGameData* game = CurrentGame::Data();
    if (!game) return _seeds.clear();
    const CellList& cells = game->Field().Tiles();
    // Seeds that are already there keep their growth; added ones start closed at 0.
    _seeds.resize(cells.size());

    // The stirring is play, and stands still with the game clock; opening and closing are not.
    _phase += game->Timer.DeltaTime();
    // A frame of 0.035 s with a grow time of 0.35 s gives a step of 0.1, so a hole opens in ten
    // such frames.
    const float step = Time::DeltaTime() / _growTime;
    for (size_t i = 0; i < cells.size(); ++i) {
        Seed& seed = _seeds[i];
        const Tile* tile = cells[i] ? cells[i]->AsTile() : nullptr;
        if (!tile) continue;
        // Read anew each frame: a board that isn't square is moved into place after it is built.
        if (IsOpenHole(*tile)) {
            // Only open holes refresh these, so a closing seed shrinks where it last stood open.
            seed.Centre = tile->Object().Position();
            seed.CellSize = glm::abs(tile->Object().WorldScale());
        }
        seed.Growth = Clamp01(seed.Growth + (IsOpenHole(*tile) ? step : -step));
    }
}

Rect HoleSeedRenderer::Bounds() const {
    Vector2 low(INFINITY), high(-INFINITY);
    for (const Seed& seed : _seeds) {
        if (seed.Growth == 0) continue;
        low = glm::min(low, seed.Centre - seed.CellSize * _size / 2.0f);
        high = glm::max(high, seed.Centre + seed.CellSize * _size / 2.0f);
    }
    // With no visible seed the corners are still infinite and the wrong way round, so the test
    // fails and the result is empty.
    return low.x < high.x ? Rect::FromCorners(low, high) : Rect{};
}

void HoleSeedRenderer::Draw(DrawList& list) {
    list.SetTransform(Matrix4(1));
    float phase = _phase;
    for (const Seed& seed : _seeds) {
        // Advanced before the skip, so a cell's offset doesn't jump when another cell opens or
        // closes.
        phase += GoldenAngle;
        if (seed.Growth == 0) continue;
        const Vector2 drift(std::sin(1.7f * phase), std::cos(1.3f * phase));
        const Vector2 swell(std::sin(2.3f * phase), std::sin(1.9f * phase));
        // Eases out: half the growth already gives 0.75 of the size.
        const float growth = seed.Growth * (2 - seed.Growth);
        const Vector2 centre = seed.Centre + seed.CellSize * _stir * drift;
        const Vector2 half = seed.CellSize * growth * (_size / 2 + _stir * swell);
        list.AddSprite(*_sprite, Rect::FromCorners(centre - half, centre + half),
                       {.Blend = BlendMode::Additive});
    }
}

}  // namespace Kovra
