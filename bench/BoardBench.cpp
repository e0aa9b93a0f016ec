#include <benchmark/benchmark.h>

#include "board/groups/TileGroupDataManager.h"
#include "foundation/application/PlayerType.h"
#include "support/PlainBoard.h"

namespace Kovra {
namespace {

/// One frame of both sides' trackers on a nearly full board that stands still. Budget: 30 µs.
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
        for (TileGroupDataManager& tracker : trackers) tracker.Update();
    }
}
BENCHMARK(BothTrackersOnABusyBoard)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace Kovra
