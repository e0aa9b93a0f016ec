/*
 * Measures how long the game takes to start as a process of its own, and how long its screens take
 * to load inside this process. The launch is timed by reading the child's log through a pipe until
 * the wanted scene is named. The screens are visited in repeated rounds by one driven game, each
 * load timed up to its finished pixels. Both gather their samples first and pass figures with
 * budgets to BudgetTable at the end.
 */
#include <csignal>

#include <fmt/format.h>

#include "BudgetTable.h"
#include "Meters.h"
#include "drive/Driver.h"
#include "foundation/application/Main.h"
#include "foundation/scenes/BaseScene.h"
#include "foundation/scenes/SceneLoader.h"

namespace Kovra {
namespace {

/// From starting the game's own process on a new data folder until it logs that it shows `scene`.
double MillisecondsUntilShown(std::string_view scene) {
    // Declared before the pipe and so destroyed after it: pclose has waited for the game to end by
    // the time the folder goes.
    const TemporaryFolder data;
    const auto game = std::filesystem::read_symlink("/proc/self/exe").replace_filename("kovra");
    // The shell prints its own process number, then exec puts the game in its place under that
    // same number, so the first line read is the game's.
    const std::string command = fmt::format(
        "echo $$; SPDLOG_LEVEL=debug SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=dummy "
        "exec '{}' --data-dir '{}' 2>&1",
        game.string(), data.Path().string());

    const double start = Milliseconds();
    const std::unique_ptr<FILE, int (*)(FILE*)> log(popen(command.c_str(), "r"), pclose);
    pid_t process = 0;
    if (!log || std::fscanf(log.get(), "%d", &process) != 1) throw Error("Can't start the game");
    const std::string wanted = fmt::format("Showing {}\n", scene);
    for (std::array<char, 256> line; std::fgets(line.data(), line.size(), log.get());) {
        if (!std::string_view(line.data()).ends_with(wanted)) continue;
        const double elapsed = Milliseconds() - start;
        // pclose waits for the child to exit, so without the kill the return would hang on a game
        // that keeps running.
        kill(process, SIGKILL);
        return elapsed;
    }
    throw Error("The game ended before it showed {}", scene);
}

void Launch(benchmark::State& state) {
    std::vector<double> sky, title;
    for (auto _ : state) {
        // Each call launches a new game, so the title's time counts from its own launch. Of three
        // samples Percentile takes index (3 - 1) * 50 / 100 = 1, the middle one.
        sky.push_back(MillisecondsUntilShown("Bootstrap"));
        title.push_back(MillisecondsUntilShown("StandAloneTitle"));
    }
    BudgetTable::Report({"Launch to the first drawn frame", Percentile(sky, 50), "ms", 500});
    BudgetTable::Report({"    to the title's first frame", Percentile(title, 50), "ms", 500});
}
BENCHMARK(Launch)->Iterations(3);

/// From the request to the last pixel of the new scene's first frame.
double MillisecondsToLoad(Driver& game, SceneType scene) {
    const double start = Milliseconds();
    SceneLoader& loader = *Main::Instance()->SceneLoader;
    loader.SetPrevScenePacket(nullptr);
    loader.LoadScene(scene, TransitionType::None, Main::Instance()->CurrentScene);
    game.WaitForScene(EnumName(scene));
    Graphics::Get().Render();
    WaitForPixels();
    return Milliseconds() - start;
}

/// Goes round the screens. The first round meets each of them cold.
void SceneChanges(benchmark::State& state) {
    using enum SceneType;
    // The last entry is also where the game stands before the first round, so each round sets out
    // from the same screen.
    constexpr std::array Round{
        MissionList, EndlessPlay,      Title,          AreaCutScene,    AreaMap,
        SinglePlay,  SinglePlayResult, MultiPlay,      MultiPlayResult, TitleForFairo,
        Ending,      BattlePlay,       StandAloneTitle};
    constexpr int SettlingRounds = 2, MeasuredRounds = 8;

    // As the game starts, with a second on the title before the first tap: the renderer prepares
    // its shaders meanwhile.
    malloc_trim(0);
    Driver game({.Scene = "Bootstrap", .Seed = 1, .Render = true});
    game.WaitForScene("StandAloneTitle");
    game.StepUntil([&] { return !game.IsBusy(); });
    game.Step(60);
    Graphics::Get().Render();

    std::map<SceneType, std::vector<double>> times;
    double mostResident = 0;
    const auto goRound = [&](int rounds) {
        for (std::size_t i = 0; i < rounds * Round.size(); ++i) {
            const SceneType scene = Round[i % Round.size()];
            times[scene].push_back(MillisecondsToLoad(game, scene));
            // The renderer lets go of the last scene's pictures only as it draws on.
            for (int frame = 0; frame < 4; ++frame) {
                game.Step();
                Graphics::Get().Render();
                WaitForPixels();
            }
            mostResident = std::max(mostResident, ResidentMegabytes());
        }
        return HeapMegabytes();
    };
    double growth = 0;
    for (auto _ : state) {
        // The heap is compared at the end of two rounds, on the same screen, so what the first
        // visits load and keep isn't counted as growth.
        const double settled = goRound(SettlingRounds);
        growth = goRound(MeasuredRounds) - settled;
    }

    for (const SceneType scene : Round) {
        // The slower of the cold load and the median of all ten: a first load of 80 ms with a
        // median of 20 ms is reported as 80.
        BudgetTable::Report({fmt::format("Load and first frame of {}", EnumName(scene)),
                             std::max(times[scene].front(), Percentile(times[scene], 50)), "ms",
                             100});
    }
    BudgetTable::Report({"Most resident memory, renderer included", mostResident, "MB", 200});
    BudgetTable::Report(
        {fmt::format("Heap growth over {} scene changes", MeasuredRounds * Round.size()), growth,
         "MB", 1});
    // An error makes BudgetTable count a miss and drop the figures reported above.
    if (game.ErrorCount() > 0) state.SkipWithError("errors were logged");
}
BENCHMARK(SceneChanges)->Iterations(1);

}  // namespace
}  // namespace Kovra
