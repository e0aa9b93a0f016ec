/*
 * Times the per-frame logic of the board in two extremes: group tracking when nothing changes, and
 * cell animation when much of the board moves. Both build their board before the timed loop and
 * report a figure without a measurement, so the table fills in the benchmark's own time in
 * microseconds.
 */
#include "BudgetTable.h"
#include "board/field/SinglePlayGameFieldData.h"
#include "board/groups/TileGroupDataManager.h"
#include "board/view/GameFieldUI.h"
#include "drive/Driver.h"
#include "engine/core/World.h"
#include "foundation/application/PlayerType.h"
#include "foundation/stages/SinglePlayStageData.h"
#include "support/PlainBoard.h"

namespace Kovra {
namespace {

/// One frame of both sides' trackers on a nearly full board that stands still.
void BothTrackersOnABusyBoard(benchmark::State& state) {
    const PlainBoard board({
        "PPPP.EEEEE",
        "PPPPEEEEEE",
        "PPPEPEE.EE",
        "PP.EEEEEPP",
        "PEEEEPPPPP",
        "PEEPPPPP.E",
        "EEEPPP.PEE",
        "EE.EPPPPEE",
        "PPPEEPPEEE",
        "PPPEE.PEEE",
    });
    TileGroupDataManager trackers[2];
    trackers[0].Initalize(board, PlayerType::I);
    trackers[1].Initalize(board, PlayerType::Other);
    for (auto _ : state) {
        // Both trackers are updated in one iteration, so the budget of 30 covers their sum.
        for (TileGroupDataManager& tracker : trackers) tracker.Update();
    }
    BudgetTable::Report({.What = "Both trackers on a busy, unchanged board", .Budget = 30});
}
BENCHMARK(BothTrackersOnABusyBoard)->Unit(benchmark::kMicrosecond);

/// One frame, less drawing, of a hundred cells: a third with a moving hole, a third with a tile.
void AHundredAnimatedCells(benchmark::State& state) {
    Driver game({.Scene = "BoardSample"});
    SinglePlayStageData stage{.Width = 10, .Height = 10, .HoleTypes = std::vector<int>(100)};
    // Holes take cells 0, 3, ... 99 and the tiles below take 1, 4, ... 97, so the two never share
    // a cell: 34 holes, 33 tiles and 33 cells left plain.
    for (int i = 0; i < 100; i += 3) stage.HoleTypes[i] = 1;
    const auto field = std::make_shared<SinglePlayGameFieldData>();
    World::FindFirst<GameFieldUI>()->CreateSignlePlayField(stage, *field, true);
    for (int i = 1; i < 100; i += 3) field->Tiles()[i]->SetStateFlag(TileStateFlag::Player);
    field->StartAnimation();

    GameFieldDataController board(field);
    // A second of frames passes untimed before the loop.
    game.Step(60);
    for (auto _ : state) {
        board.Update(1.0f / 60);
        game.Step();
    }
    BudgetTable::Report({"Logic of 100 animated cells"});
}
BENCHMARK(AHundredAnimatedCells)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace Kovra
