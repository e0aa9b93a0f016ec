#include <ctime>
#include <fstream>

#include <benchmark/benchmark.h>
#include <unistd.h>

#include "engine/core/Fields.h"
#include "engine/render/Graphics.h"
#include "foundation/stages/SinglePlayStageData.h"
#include "support/Bot.h"

namespace Kovra {
namespace {

constexpr int FramesPerMinute = 3600;

double Milliseconds(clockid_t clock) {
    timespec time{};
    clock_gettime(clock, &time);
    return time.tv_sec * 1e3 + time.tv_nsec / 1e6;
}

/// A game that can't be won or run out of time, on a board where holes keep opening.
class BusyGame {
public:
    explicit BusyGame(bool isDrawn)
        : _game({.Scene = "SinglePlay", .Seed = 1, .StageFile = WriteStage(), .Render = isDrawn}) {
        Hand(_game).WaitForStart();
        Graphics::Get().DrawsEveryFrame = isDrawn;
        // Logic is timed by its thread's own clock, which other programs don't disturb.
        const clockid_t clock = isDrawn ? CLOCK_MONOTONIC : CLOCK_THREAD_CPUTIME_ID;
        _game.AroundFrame = [this, isDrawn, clock](const std::function<void()>& runFrame) {
            const double start = Milliseconds(clock);
            runFrame();
            // Reading a pixel waits for the renderer's threads to finish the frame.
            std::array<std::uint8_t, 4> pixel{};
            if (isDrawn) Graphics::Device()->ReadPixels({0, 0, 1, 1}, pixel);
            _milliseconds.push_back(Milliseconds(clock) - start);
            _mostDrawCalls = std::max(_mostDrawCalls, Graphics::Get().DrawCallCount());
        };
        // Filled now, so that the measuring itself takes no more memory as the game goes on.
        _milliseconds.resize(11 * FramesPerMinute);
        Forget();
    }

    void Play(int frames) { Bot(_game).Play(frames); }

    void Forget() { _milliseconds.clear(); }

    void Report(benchmark::State& state) {
        std::ranges::sort(_milliseconds);
        state.counters["Frames"] = static_cast<double>(_milliseconds.size());
        state.counters["MedianMs"] = _milliseconds[_milliseconds.size() / 2];
        state.counters["P99Ms"] = _milliseconds[_milliseconds.size() * 99 / 100];
        if (_mostDrawCalls > 0) state.counters["MostDrawCalls"] = _mostDrawCalls;
    }

private:
    std::filesystem::path WriteStage() const {
        SinglePlayStageData stage;
        stage.PlayTime = 9999;
        stage.GameClearOzonCount = 9999;
        stage.Width = stage.Height = 10;
        stage.HoleTypes.clear();
        stage.GimmickData[0] = {.ID = "Shower", .Range = {}};
        for (int cell = 0; cell < 100; ++cell) {
            stage.HoleTypes.push_back(cell * 7 % 11 < 4 ? 1 : 0);
            stage.GimmickData[0].Range.push_back({cell, 1});
        }
        const auto file = _folder.Path() / "stage.json";
        std::ofstream(file) << ToJson(stage);
        return file;
    }

    TemporaryFolder _folder;
    Driver _game;
    std::vector<double> _milliseconds;
    int _mostDrawCalls = 0;
};

double ResidentMegabytes() {
    double totalPages = 0, residentPages = 0;
    std::ifstream("/proc/self/statm") >> totalPages >> residentPages;
    return residentPages * static_cast<double>(sysconf(_SC_PAGESIZE)) / (1 << 20);
}

/// The logic of ten minutes of play, and how much memory the last nine add to the first.
void TenMinutesOfABusyGame(benchmark::State& state) {
    for (auto _ : state) {
        BusyGame game(false);
        game.Play(FramesPerMinute);
        const double settled = ResidentMegabytes();
        game.Play(9 * FramesPerMinute);
        state.counters["GrowthMB"] = ResidentMegabytes() - settled;
        game.Report(state);
    }
}

void DrawnFramesOfABusyGame(benchmark::State& state) {
    for (auto _ : state) {
        BusyGame game(true);
        game.Play(1);  // the first frames compile the shaders
        game.Forget();
        const double start = Milliseconds(CLOCK_PROCESS_CPUTIME_ID);
        game.Play(FramesPerMinute / 15);
        game.Report(state);
        state.counters["AllCoresMs"] =
            (Milliseconds(CLOCK_PROCESS_CPUTIME_ID) - start) / state.counters["Frames"];
    }
}

BENCHMARK(TenMinutesOfABusyGame)->Iterations(1)->Unit(benchmark::kSecond);
BENCHMARK(DrawnFramesOfABusyGame)->Iterations(1)->Unit(benchmark::kSecond)->UseRealTime();

}  // namespace
}  // namespace Kovra
