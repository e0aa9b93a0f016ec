#include <benchmark/benchmark.h>

#include "support/Bot.h"

namespace Kovra {
namespace {

/// One whole frame of single play, less drawing, while a piece is dragged over a half-built board.
void AFrameOfSinglePlay(benchmark::State& state) {
    Driver game({.Scene = "SinglePlay", .Seed = 1});
    Hand hand(game);
    hand.WaitForStart();
    Bot(game).Play(240);
    hand.WaitForSlot(HolderID::TetriminoHolder1);
    hand.Carry(HolderID::TetriminoHolder1, {3, 4});
    for (auto _ : state) game.Step();
}
// Few enough frames for the combo to outlast them.
BENCHMARK(AFrameOfSinglePlay)->Iterations(120)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace Kovra
