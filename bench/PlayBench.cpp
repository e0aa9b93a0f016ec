/*
 * Plays whole stretches of the game with the bot and measures the logic alone, the drawn frames
 * and the heap. Timing hooks are passed to BusyGame's Play, which leaves each frame for the hook
 * to run, so the start of a game isn't sampled. The samples outlive the games, and percentiles are
 * taken once play is over.
 */
#include <bit>

#include <fmt/format.h>

#include "BudgetTable.h"
#include "BusyGame.h"
#include "Meters.h"
#include "board/input/GamePadData.h"
#include "engine/backend/null/NullAudioDevice.h"
#include "engine/core/Reflect.h"
#include "engine/core/Time.h"

namespace Kovra {
namespace {

constexpr int FramesPerMinute = 3600;

/// Three minutes of play, in as many games as that takes. It is timed by the thread's own clock,
/// which other programs disturb least.
void FrameLogic(benchmark::State& state, BusyMode mode) {
    std::vector<double> times;
    const auto timeFrame = [&](const auto& runFrame) {
        const double start = Milliseconds(CLOCK_THREAD_CPUTIME_ID);
        runFrame();
        times.push_back(Milliseconds(CLOCK_THREAD_CPUTIME_ID) - start);
    };
    // The samples serve as the frame counter: if the first game ends after 4,000 of the 10,800
    // frames, the next seed gets 6,800.
    const auto framesLeft = [&] { return 3 * FramesPerMinute - static_cast<int>(times.size()); };
    for (auto _ : state) {
        for (std::uint32_t seed = 1; framesLeft() > 0; ++seed) {
            BusyGame(mode, false, seed).Play(framesLeft(), timeFrame);
        }
    }
    // Of 10,800 samples this is index 10,691, so 108 frames may be slower without breaking the
    // budget.
    BudgetTable::Report({fmt::format("{}: frame logic, 99th percentile", EnumName(mode)),
                         Percentile(times, 99), "ms", 0.5});
}

/// Ten seconds of play. Draw calls are counted in every frame.
void DrawnFrames(benchmark::State& state, BusyMode mode) {
    std::vector<double> times;
    double allThreads = 0;
    int drawCalls = 0;
    for (auto _ : state) {
        BusyGame(mode, true).Play(FramesPerMinute / 6, [&](const auto& runFrame) {
            const double start = Milliseconds();
            // Subtracting the clock before the frame and adding it after leaves the sum of the
            // differences, with the CPU time of the renderer's threads in it.
            allThreads -= Milliseconds(CLOCK_PROCESS_CPUTIME_ID);
            runFrame();
            WaitForPixels();
            allThreads += Milliseconds(CLOCK_PROCESS_CPUTIME_ID);
            times.push_back(Milliseconds() - start);
            drawCalls = std::max(drawCalls, Graphics::Get().DrawCallCount());
        });
    }
    const auto name = EnumName(mode);
    BudgetTable::Report(
        {fmt::format("{}: drawn frame, median", name), Percentile(times, 50), "ms", 16});
    // Reusing this name in each mode is fine, as the table empties its list after every run.
    BudgetTable::Report({"    99th percentile", Percentile(times, 99), "ms", 16});
    BudgetTable::Report({"    slowest", Percentile(times, 100), "ms"});
    BudgetTable::Report({"    mean CPU time of all threads", allThreads / times.size(), "ms"});
    BudgetTable::Report({"    most draw calls", drawCalls, "", 40});
}

/// Less the record that the silent audio device keeps for tests.
double GamesHeapMegabytes() {
    dynamic_cast<NullAudioDevice&>(AudioDevice::Get()).ClearPlayed();
    return HeapMegabytes();
}

/// The room that the play log has taken by now. It keeps each frame's input, for the replay.
double PlayLogMegabytes() {
    const auto frames = static_cast<std::size_t>(Time::FrameCount());
    // Rounded up to a power of two, for a log whose room doubles as it fills: 3,700 frames count
    // as 4,096 records, 36,100 as 65,536.
    return static_cast<double>(std::bit_ceil(frames) * sizeof(GamePadData)) / (1 << 20);
}

void MemoryOverTenMinutes(benchmark::State& state) {
    for (auto _ : state) {
        BusyGame game(BusyMode::Single, false);
        // The first minute lets the heap settle before the reading that growth is measured from.
        game.Play(FramesPerMinute);
        const double heap = GamesHeapMegabytes(), log = PlayLogMegabytes();
        // True means that the game was over before its frames were used up, so the growth wouldn't
        // cover nine minutes.
        if (game.Play(9 * FramesPerMinute)) state.SkipWithError("the game ended early");
        const double growth = GamesHeapMegabytes() - heap;
        BudgetTable::Report({"Heap growth from minute 1 to 10 of play", growth, "MB"});
        BudgetTable::Report(
            {"    less the play log", growth - (PlayLogMegabytes() - log), "MB", 1});
    }
}

// One iteration each, because the functions repeat frames themselves; a second pass of
// FrameLogic's loop would find no frames left.
BENCHMARK_CAPTURE(FrameLogic, Single, BusyMode::Single)->Iterations(1);
BENCHMARK_CAPTURE(FrameLogic, Endless, BusyMode::Endless)->Iterations(1);
BENCHMARK_CAPTURE(FrameLogic, Versus, BusyMode::Versus)->Iterations(1);
BENCHMARK_CAPTURE(FrameLogic, Battle, BusyMode::Battle)->Iterations(1);
BENCHMARK_CAPTURE(DrawnFrames, Single, BusyMode::Single)->Iterations(1);
BENCHMARK_CAPTURE(DrawnFrames, Endless, BusyMode::Endless)->Iterations(1);
BENCHMARK_CAPTURE(DrawnFrames, Versus, BusyMode::Versus)->Iterations(1);
BENCHMARK(MemoryOverTenMinutes)->Iterations(1);

}  // namespace
}  // namespace Kovra
