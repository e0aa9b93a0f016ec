#include <csignal>
#include <thread>

#include <sys/wait.h>
#include <unistd.h>

#include "engine/services/Files.h"
#include "foundation/application/Main.h"
#include "foundation/records/UserData.h"
#include "foundation/storage/LocalStorage.h"
#include "play/EndlessTest.h"
#include "robustness/SeededTest.h"
#include "support/Dice.h"

namespace Kovra {
namespace {

using testing::AnyOf;
using testing::HasSubstr;

class KilledSaveTest : public SeededTest {
protected:
    static int& PlayCount() { return Main::Instance()->UserData->EndlessModePlayData.PlayCount; }

    /// Saves ever higher counts, and writes each to the pipe once it is saved.
    [[noreturn]] static void SaveForEver(int pipe) {
        do {
            ++PlayCount();
            Main::Instance()->SaveUserData();
        } while (write(pipe, &PlayCount(), sizeof(int)) > 0);
        _exit(1);
    }

    /// Kills a copy of this process while it saves. Gives the last count that it reported.
    static int KillWhileSaving(std::chrono::microseconds delay) {
        int ends[2];
        if (pipe(ends) != 0) throw Error("There is no pipe");
        const pid_t saver = fork();
        if (saver < 0) throw Error("There is no process");
        close(ends[saver == 0 ? 0 : 1]);
        if (saver == 0) SaveForEver(ends[1]);

        int saved = -1;
        const auto readNext = [&] { return read(ends[0], &saved, sizeof saved) > 0; };
        if (readNext()) std::this_thread::sleep_for(delay);
        kill(saver, SIGKILL);
        waitpid(saver, nullptr, 0);
        while (readNext()) continue;
        close(ends[0]);
        return saved;
    }
};

TEST_F(KilledSaveTest, TheOldOrTheNewRecordLoads) {
    const Driver game({.Scene = "Test/Empty"});
    ForEachSeed(20, [&](std::uint32_t seed) {
        const int saved = KillWhileSaving(std::chrono::microseconds(Dice(seed).Below(5000)));
        Main::Instance()->LoadUserData();
        EXPECT_THAT(PlayCount(), AnyOf(saved, saved + 1)) << seed;
    });
}

using UnwritableFolderTest = EndlessTest;

TEST_F(UnwritableFolderTest, TheGameIsPlayedAllTheSameAndSaysWhatItCouldNotSave) {
    // Permissions would not hold back root.
    Files::Write(Data.Path() / "file", "");
    Game.emplace(DriverOptions{.Seed = 1, .DataFolder = Data.Path() / "file/data"});
    Game->WaitForScene("StandAloneTitle");
    for (const char* control : {"OptionsButton", "BGMToggle", "CloseButton", "StartButton"})
        Game->PressWhenReady(control);
    Game->WaitForScene("EndlessPlay");
    Hand(*Game).WaitForStart();
    Lose();
    CloseResult();

    EXPECT_EQ(Record().Life, 4);
    EXPECT_EQ(Statistics().PlayCount, 1);
    EXPECT_THAT(TakeErrors(),
                testing::AllOf(testing::Contains(HasSubstr("KovraTrialData was not saved")),
                               testing::Each(HasSubstr("file/data"))));
}

}  // namespace
}  // namespace Kovra
