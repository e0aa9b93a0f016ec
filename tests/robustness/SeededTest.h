#pragma once

#include <atomic>

#include "drive/Driver.h"
#include "engine/core/Error.h"
#include "engine/core/Time.h"
#include "foundation/time/WallClock.h"
#include "support/EngineTest.h"
#include "support/Mutator.h"

namespace Kovra {

/// A test of rounds that each follow from a seed. It runs its first few, or in a soak those that
/// the environment names: KOVRA_SEEDS=100-199.
class SeededTest : public LoggedTest {
protected:
    SeededTest() {
        using namespace std::chrono_literals;
        WallClock::SetSource([] { return UnixDateTime(24h * 20000 + 17ms * Time::FrameCount()); });
    }
    ~SeededTest() override { WallClock::SetSource(nullptr); }

    static bool IsSoak() { return std::getenv("KOVRA_SEEDS") != nullptr; }

    /// A round fails on any logged error but those that hold one of `ExpectedErrors`.
    void ForEachSeed(std::uint32_t usualCount, const std::function<void(std::uint32_t)>& round) {
        std::uint32_t first = 0, last = usualCount - 1;
        if (IsSoak() && std::sscanf(std::getenv("KOVRA_SEEDS"), "%u-%u", &first, &last) != 2)
            throw Error("KOVRA_SEEDS must be FIRST-LAST");

        for (std::uint32_t seed = first; seed <= last; ++seed) {
            // Printed ahead, as a crash would leave no word of it.
            fmt::print(stderr, "seed {}\n", seed);
            Data.emplace();
            Spoiled = 0;
            EXPECT_NO_THROW(round(seed)) << "seed " << seed;
            // What a soak adds up.
            fmt::print(stderr, "frames {} spoiled {}\n", Time::Exists() ? Time::FrameCount() : 0,
                       Spoiled.load());
            Game.reset();
            EXPECT_THAT(UnexpectedErrors(), testing::IsEmpty()) << "seed " << seed;
        }
    }

    /// Starts the game anew, on the round's data folder unless the options name another.
    Driver& Open(DriverOptions options) {
        if (options.DataFolder.empty()) options.DataFolder = Data->Path();
        return Game.emplace(options);
    }

    /// Counts `spoiled` as an input fed to the game if the spoiling changed it.
    std::string Feed(std::string_view good, std::string spoiled) {
        if (Mutator::Changes(good, spoiled)) ++Spoiled;
        return spoiled;
    }

    std::vector<std::string> ExpectedErrors;
    /// The round's inputs that were spoiled and fed to the game, which the server threads add to,
    /// or the saves that a kill cut short.
    std::atomic<int> Spoiled = 0;
    std::optional<TemporaryFolder> Data;
    std::optional<Driver> Game;

private:
    std::set<std::string> UnexpectedErrors() {
        std::set<std::string> unexpected;
        for (const std::string& line : TakeErrors()) {
            const auto isInLine = [&](const std::string& part) {
                return line.find(part) != line.npos;
            };
            if (std::ranges::none_of(ExpectedErrors, isInLine)) unexpected.insert(line);
        }
        return unexpected;
    }
};

}  // namespace Kovra
