#pragma once

#include <memory>
#include <span>

#include "board/cells/TileStateFlag.h"
#include "engine/core/Component.h"
#include "engine/core/Curve.h"

namespace Kovra {

class BaseGameFieldData;
class EndlessPlayGameData;
class MultiPlayGameData;
class SinglePlayGameData;
class SinglePlayGameFieldData;
struct EndlessPlayStageData;
struct MultiPlayStageData;
struct SinglePlayStageData;

/// Builds the board: one cell object per grid position of a stage, which it hands to a board
/// record. It also holds the settings by which a dragged piece snaps to the cells.
class GameFieldUI : public Component {
public:
    void Describe(Fields& fields) override;

    void CreatePlayField(SinglePlayGameData& gameData);
    void CreatePlayField(EndlessPlayGameData& gameData);
    void CreatePlayField(MultiPlayGameData& gameData);

    // Without `setState` the cells start plain, except that an endless stage always has its holes.
    // A stage whose size or cell list is faulty throws before any cell is made.
    void CreateSignlePlayField(const SinglePlayStageData& stage, SinglePlayGameFieldData& field,
                               bool setState);
    void CreateEndlessPlayField(const EndlessPlayStageData& stage, SinglePlayGameFieldData& field,
                                bool setState);
    void CreateMultiPlayField(const MultiPlayStageData& stage, BaseGameFieldData& field,
                              bool setState);

    const std::shared_ptr<Template>& Tile() const { return _tile; }
    /// The board's top-left corner is at this object's origin.
    Ref<SceneObject> PlayFieldParent() const { return _playFieldParent; }
    /// The board area divided by the columns and the rows. Cells are squares of side x.
    Vector2 OneTileSize() const { return _oneTileSize; }
    /// The side of a cell as it is shown, for what lies on the board without being its child.
    float ShownTileSize() const;
    /// The width and height that the cells cover; zero before the first build.
    Vector2 BoardSize() const { return _boardSize; }

    /// How strongly a dragged piece is pulled to the centre of the cell under it.
    const Curve& TileFixCurve() const { return _tileFixCurve; }
    /// The areas in which it is locked and pulled, as fractions of a cell.
    float TetriminoLockRate() const { return _tetriminoLockRate; }
    float AffectCurvreRate() const { return _affectCurvreRate; }

protected:
    /// Builds the board of the current game.
    void Start() override;

private:
    /// Cell i starts with `toState(codes[i])`, or plain when there are no codes.
    void Build(int width, int height, std::span<const int> codes, TileStateFlag (*toState)(int),
               BaseGameFieldData& field);

    std::shared_ptr<Template> _tile;
    Ref<SceneObject> _playFieldParent;
    Curve _tileFixCurve{{{0, 0}, {0.7f, 1}, {1, 1}}};
    float _tetriminoLockRate = 0;
    float _affectCurvreRate = 0.2f;
    Vector2 _oneTileSize{1};
    Vector2 _boardSize{0};
};

}  // namespace Kovra
