// What the bot achieves in endless play, by which its levels and missions are tuned. The counters
// are the point of these, not their times.
#include <algorithm>
#include <map>

#include <benchmark/benchmark.h>

#include "foundation/application/Main.h"
#include "foundation/records/UserData.h"
#include "menus/missions/MissionDataManager.h"
#include "modes/core/GameProcessorBase.h"
#include "support/Bot.h"

namespace Kovra {
namespace {

constexpr int Seeds = 20;
// Counted in frames: 108,000, or half an hour at 60 frames a second.
constexpr int LongestGame = 60 * 60 * 30;
constexpr MissionModeType Modes[] = {MissionModeType::EndlessPlay, MissionModeType::GamePlay};

using Samples = std::map<std::string, std::vector<int>>;

/// A player with a save record of their own, who never continues.
class Career {
public:
    explicit Career(BotPace pace) : _pace(pace) {}

    // Must come before Play. The save is what carries the missions over, since this game ends with
    // the function and the next one starts from the same folder.
    void UnlockAll() {
        Driver game({.Scene = "Empty", .DataFolder = _data.Path()});
        for (const MissionModeType mode : Modes) Record().AllClearMission_Debug(mode);
        Main::Instance()->SaveUserData();
    }

    /// The game stands before its result, with the record saved.
    std::unique_ptr<Driver> Play(std::uint32_t seed) {
        auto game = std::make_unique<Driver>(
            DriverOptions{.Scene = "EndlessPlay", .Seed = seed, .DataFolder = _data.Path()});
        Hand(*game).WaitForStart();
        // Read before the bot plays, as the count going past this value is the sign that the
        // finished game has entered the record. Saving or reading figures sooner would miss that
        // game.
        const int played = Record().EndlessModePlayData.PlayCount;
        // Play returns false when the frames run out before the game is over.
        if (!Bot(*game, _pace).Play(LongestGame))
            throw Error("The game of seed {} doesn't end", seed);
        game->PressWhenReady("CloseButton");
        game->StepUntil([&] { return Record().EndlessModePlayData.PlayCount > played; });
        Main::Instance()->SaveUserData();
        return game;
    }

    // Goes through Main's instance, so the callers keep the game that Play returned while they
    // read from it.
    static UserData& Record() { return *Main::Instance()->UserData; }

private:
    BotPace _pace;
    // Shared by all games of one career, which is how progress adds up from game to game; a new
    // career starts with a new folder.
    TemporaryFolder _data;
};

void Report(benchmark::State& state, Samples samples) {
    std::string table;
    for (auto& [name, values] : samples) {
        // Sorted for the three figures. The median is the upper one for an even count: of 20
        // values, index 10. No list is empty, because a name is entered only together with a
        // value.
        std::ranges::sort(values);
        table +=
            fmt::format("\n  {:<22} least {:>7}  median {:>7}  most {:>7}  of {}", name,
                        values.front(), values[values.size() / 2], values.back(), values.size());
    }
    state.SetLabel(table);
}

void BalanceOfAGame(benchmark::State& state, BotPace pace, bool isAllUnlocked) {
    Samples samples;
    std::uint32_t seed = 0;
    for (auto _ : state) {
        // A new record for each seed, so the sums and maxima read below belong to one game alone.
        Career career(pace);
        if (isAllUnlocked) career.UnlockAll();
        const auto game = career.Play(++seed);
        const EndlessModePlayData& made = Career::Record().EndlessModePlayData;
        // The last row is named after the way the game ended, which splits the play times into two
        // groups. If 6 of 20 games ran out of moves, the rows end in "of 6" and "of 14".
        const std::pair<const char*, int> figures[] = {
            {"seconds", made.MaxPlayTime},
            {"level", made.MaxLevel},
            {"score", made.HighScore},
            {"combos", made.SumComboFinishCount},
            {"longest combo", made.MaxCombo},
            {"best combo score", made.OneComboHighScore},
            {"largest chain", made.MaxChain},
            {"cells cleared", made.SumChain},
            {"holes mended", made.DeleteHoleCount},
            {"squares 3x3", made.Create3x3SquareCount},
            {"squares 4x4", made.Create4x4SquareCount},
            {"squares 5x5", made.Create5x5SquareCount},
            {"missions", Career::Record().GetSccesMissionCount(MissionModeType::EndlessPlay)},
            {GameProcessorBase::Current()->IsStailmate() ? "seconds, no moves"
                                                         : "seconds, the line",
             made.MaxPlayTime},
        };
        for (const auto& [name, value] : figures) samples[name].push_back(value);
    }
    Report(state, std::move(samples));
}
BENCHMARK_CAPTURE(BalanceOfAGame, NewcomerFirst, BotPace::Newcomer(), false)->Iterations(Seeds);
BENCHMARK_CAPTURE(BalanceOfAGame, NewcomerUnlocked, BotPace::Newcomer(), true)->Iterations(Seeds);
BENCHMARK_CAPTURE(BalanceOfAGame, ExpertFirst, BotPace::Expert(), false)->Iterations(Seeds);
BENCHMARK_CAPTURE(BalanceOfAGame, ExpertUnlocked, BotPace::Expert(), true)->Iterations(Seeds);

/// In which of a player's games each mission is achieved; one that never is, is left out.
void BalanceOfACareer(benchmark::State& state, BotPace pace, int games) {
    Samples samples;
    std::uint32_t seed = 0;
    for (auto _ : state) {
        Career career(pace);
        std::map<std::string, int> achievedIn;
        for (int number = 1; number <= games; ++number) {
            // The seed runs on across careers, so no two of them play the same games: with 30
            // games each, the second career starts at seed 31. Each game is destroyed before the
            // next begins.
            const auto game = career.Play(++seed);
            for (const MissionModeType mode : Modes) {
                for (const MissionDataItem& row :
                     Main::Instance()->MissionDataManager->GetMissionItems(mode)) {
                    // The record still holds the flag after later games, but emplace leaves an
                    // existing entry alone. A mission achieved in game 4 is met again after game 5
                    // and stays at 4.
                    if (Career::Record().GetMissionSuccessFlagData(row.ID))
                        achievedIn.emplace(row.ID, number);
                }
            }
        }
        // One sample per career that achieved the mission, so "of 2" in three careers means that
        // one never did.
        for (const auto& [id, number] : achievedIn) samples["mission " + id].push_back(number);
    }
    Report(state, std::move(samples));
}
BENCHMARK_CAPTURE(BalanceOfACareer, Newcomer, BotPace::Newcomer(), 30)->Iterations(3);
BENCHMARK_CAPTURE(BalanceOfACareer, Expert, BotPace::Expert(), 4)->Iterations(1);

}  // namespace
}  // namespace Kovra
