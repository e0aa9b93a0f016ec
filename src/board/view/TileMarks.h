#pragma once

#include <memory>

#include "board/cells/TileStateFlag.h"
#include "engine/core/Component.h"

namespace Kovra {

class Tile;

/// Shows what a cell's animation layers don't: the ground, which a gap lacks, the preview of a
/// held piece, and the rim by which a hole under a tile stays in sight.
class TileMarks : public Component {
public:
    void Describe(Fields& fields) override;

protected:
    void Start() override;
    void LateUpdate() override;

private:
    void Show(TileStateFlag state) const;

    Ref<Tile> _tile;
    Ref<SpriteRenderer> _ground;
    Ref<SpriteRenderer> _preview;
    Ref<SpriteRenderer> _coveredHole;
    std::shared_ptr<Sprite> _oddGround;
    std::shared_ptr<Sprite> _playerPreview;
    std::shared_ptr<Sprite> _enemyPreview;
    std::shared_ptr<Sprite> _squarePreview;
    TileStateFlag _shown = TileStateMask::Any;
};

}  // namespace Kovra
