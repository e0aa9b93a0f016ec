/*
 * Turns a stage's size and cell codes into a grid of cell objects and hands their tiles to the
 * game's field record. Start picks the overload for the current game's type; this passes the stage
 * and the field to the Create method of that mode, and all three modes meet in Build. What differs
 * between modes is the check of the codes, the function that translates a code into a starting
 * state, and the hole count that follows in single and endless play.
 */
#include "board/view/GameFieldUI.h"

#include "board/cells/Tile.h"
#include "board/field/SinglePlayGameFieldData.h"
#include "board/game/CurrentGame.h"
#include "board/game/EndlessPlayGameData.h"
#include "board/game/MultiPlayGameData.h"
#include "board/game/SinglePlayGameData.h"
#include "board/game/StageCheck.h"
#include "engine/core/Fields.h"
#include "engine/core/Template.h"
#include "presentation/screen/GameFieldSizeManager.h"

namespace Kovra {
namespace {

constexpr float CellDepth = -5;

// Codes 1 to 3 are hole levels and -1 is a gap in the board; 0 and all other codes give a plain
// cell.
TileStateFlag SinglePlayState(int holeType) {
    switch (holeType) {
        case 1:
            return TileStateFlag::HoleLevel1;
        case 2:
            return TileStateFlag::HoleLevel2;
        case 3:
            return TileStateFlag::HoleLevel3;
        case -1:
            return TileStateFlag::Empty;
        default:
            return TileStateFlag::None;
    }
}

// Endless stages know one hole level and no gaps: -1, 2 and 3 all give a plain cell here.
TileStateFlag EndlessPlayState(int holeType) {
    return holeType == 1 ? TileStateFlag::HoleLevel1 : TileStateFlag::None;
}

TileStateFlag MultiPlayState(int owner) {
    if (owner == 1) return TileStateFlag::Player;
    return owner == 2 ? TileStateFlag::Enemy : TileStateFlag::None;
}

}  // namespace

void GameFieldUI::Describe(Fields& fields) {
    fields("_tile", _tile);
    fields("_playFieldParent", _playFieldParent);
    fields("_tileFixCurve", _tileFixCurve);
    fields("_tetriminoLockRate", _tetriminoLockRate);
    fields("_affectCurvreRate", _affectCurvreRate);
}

// Without a current game all three casts give null, so that case ends in the throw as well.
void GameFieldUI::Start() {
    BaseGameData* gameData = CurrentGame::Data();
    if (auto* endless = dynamic_cast<EndlessPlayGameData*>(gameData)) {
        CreatePlayField(*endless);
    } else if (auto* single = dynamic_cast<SinglePlayGameData*>(gameData)) {
        CreatePlayField(*single);
    } else if (auto* multi = dynamic_cast<MultiPlayGameData*>(gameData)) {
        CreatePlayField(*multi);
    } else {
        throw Error("There is no game to build a board for");
    }
    // The animation starts last, when Build has given the field its cells.
    gameData->Field().StartAnimation();
}

// BoardFrame shrinks a tall board by scaling the cells' parent, which the built size doesn't show.
// Cells of side 1.2 under a scale of 0.5 are shown at 0.6.
float GameFieldUI::ShownTileSize() const {
    return _oneTileSize.x * _playFieldParent->LocalScale.x;
}

void GameFieldUI::CreatePlayField(SinglePlayGameData& gameData) {
    // The cast to a reference throws if the game's field is of another kind.
    CreateSignlePlayField(*gameData.StageData,
                          dynamic_cast<SinglePlayGameFieldData&>(gameData.Field()), true);
}

void GameFieldUI::CreatePlayField(EndlessPlayGameData& gameData) {
    CreateEndlessPlayField(*gameData.StageData,
                           dynamic_cast<EndlessPlayGameFieldData&>(gameData.Field()), false);
}

void GameFieldUI::CreatePlayField(MultiPlayGameData& gameData) {
    CreateMultiPlayField(*gameData.StageData, gameData.Field(), true);
}

void GameFieldUI::CreateSignlePlayField(const SinglePlayStageData& stage,
                                        SinglePlayGameFieldData& field, bool setState) {
    if (setState) StageCheck::CheckCells("HoleTypes", stage.HoleTypes, stage.Width, stage.Height);
    // An empty span tells Build to leave the cells plain.
    Build(stage.Width, stage.Height, setState ? stage.HoleTypes : std::span<const int>(),
          SinglePlayState, field);
    // Counts after Build, since the holes are states of the cells that it has just made.
    field.UpdateHoleCount();
}

void GameFieldUI::CreateEndlessPlayField(const EndlessPlayStageData& stage,
                                         SinglePlayGameFieldData& field, bool /*setState*/) {
    StageCheck::CheckCells("HoleTypes", stage.HoleTypes, stage.Width, stage.Height);
    // The codes are passed whatever the caller's flag says, which is why the check above is
    // unconditional too.
    Build(stage.Width, stage.Height, stage.HoleTypes, EndlessPlayState, field);
    field.UpdateHoleCount();
}

void GameFieldUI::CreateMultiPlayField(const MultiPlayStageData& stage, BaseGameFieldData& field,
                                       bool setState) {
    if (setState) StageCheck::Check(stage);
    Build(stage.Width, stage.Height, setState ? stage.TilePlayerTypes : std::span<const int>(),
          MultiPlayState, field);
}

void GameFieldUI::Build(int width, int height, std::span<const int> codes,
                        TileStateFlag (*toState)(int), BaseGameFieldData& field) {
    // Comes before the sizes are used as divisors and before the first cell is made.
    StageCheck::CheckSize(width, height);
    const Ref<GameFieldSizeManager> area = GameFieldSizeManager::Instance();
    _oneTileSize = area->CalcOneTileSize(width, height);
    // The width divides both sides, so that the cells are square on any board.
    const Vector2 cellSize = area->CalcOneTileSize(width, width);
    _boardSize = cellSize * Vector2(width, height);

    CellList cells;
    for (int i = 0; i < width * height; ++i) {
        // Codes run row by row from the top left. On a board 8 wide, cell 10 is column 2, row 1.
        const Point2D point(i % width, i / width);
        const Ref<SceneObject> object = Instantiate(_tile, _playFieldParent);
        object->SetActive(true);
        object->LocalScale = Vector3(cellSize, 1);
        // The half cell moves from a corner to the centre, and y falls as rows go down: column 2,
        // row 1 lies 2.5 cells right of the origin and 1.5 below it.
        object->LocalPosition =
            Vector3(cellSize * Vector2(point.X + 0.5f, -point.Y - 0.5f), CellDepth);

        Kovra::Tile& tile = *object->GetComponent<Kovra::Tile>();
        tile.SetIndex(point);
        tile.SetIndex1D(i);
        tile.SetBackGroundState(true);
        // The index has no check of its own here; the callers check the list against width and
        // height first.
        if (!codes.empty()) tile.SetStateFlag(toState(codes[i]));
        cells.push_back(&tile);
    }
    field.SetFieldInfo(width, height, std::move(cells));
}

}  // namespace Kovra
