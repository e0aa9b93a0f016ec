/*
 * Draws the ground, preview and covered-hole marks of one cell from its tile's state flags. Start
 * settles the ground picture once by position; LateUpdate then puts together the flags to show and
 * calls Show when they differ from the last ones.
 */
#include "board/view/TileMarks.h"

#include "board/cells/Tile.h"
#include "engine/core/Fields.h"
#include "engine/render/assets/Sprite.h"
#include "engine/render/renderers/SpriteRenderer.h"

namespace Kovra {

void TileMarks::Describe(Fields& fields) {
    fields("_tile", _tile);
    fields("_ground", _ground);
    fields("_preview", _preview);
    fields("_coveredHole", _coveredHole);
    fields("_oddGround", _oddGround);
    fields("_playerPreview", _playerPreview);
    fields("_enemyPreview", _enemyPreview);
    fields("_squarePreview", _squarePreview);
}

void TileMarks::Start() {
    const Point2D place = _tile->Index();
    // Gives a chequered ground: cell (2, 1) has the odd sum 3 and gets the other picture, while
    // (1, 1) keeps its own.
    if ((place.X + place.Y) % 2 != 0) _ground->Sprite = _oddGround;
}

void TileMarks::LateUpdate() {
    // Side Other's preview bits are never taken back, so only this frame's tell where a piece is.
    const TileStateFlag state =
        (_tile->State() & ~TileStateMask::Preview) | (_tile->FreshState() & TileStateMask::Preview);
    if (std::exchange(_shown, state) != state) Show(state);
}

void TileMarks::Show(TileStateFlag state) const {
    using enum TileStateFlag;
    const auto has = [&](TileStateFlag flag) { return ITile::HasState(state, flag, false); };

    // A gap switches off all three renderers, whatever other flags it carries.
    _ground->SetEnabled(!has(Empty));
    _coveredHole->SetEnabled(!has(Empty) && has(TileStateMask::Hole) && has(TileStateMask::Owner));
    _preview->SetEnabled(!has(Empty) && has(PlayerPutReady | EnemyPutReady));
    // The player's preview wins when both sides have one here. With neither, the enemy picture is
    // set but stays unseen, as the renderer was disabled above.
    if (!has(PlayerPutReady)) {
        _preview->Sprite = _enemyPreview;
    } else {
        _preview->Sprite = has(PlayerReadyInSquare) ? _squarePreview : _playerPreview;
    }
}

}  // namespace Kovra
