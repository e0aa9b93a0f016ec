/*
 * Checks that the player's records survive saves that fail. One test forks the process, kills the
 * copy while it saves, and loads in the parent what is left on disk. The others take away the
 * right to write to the data folder: under a running game, which must play on and log what wasn't
 * saved, or before the start, which must throw an error that says why.
 */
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
#include "support/WithoutOverride.h"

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
        // Reached only if the pipe fails. _exit keeps the copy from running the parent's exit
        // handlers or returning into the test.
        _exit(1);
    }

    /// Kills a copy of this process while it saves. Gives the last count that it reported.
    static int KillWhileSaving(std::chrono::microseconds delay) {
        int ends[2];
        if (pipe(ends) != 0) throw Error("There is no pipe");
        const pid_t saver = fork();
        if (saver < 0) throw Error("There is no process");
        // Each side closes the end it doesn't use. If the parent kept the writing end open, its
        // last read loop would never see the end of the pipe.
        close(ends[saver == 0 ? 0 : 1]);
        if (saver == 0) SaveForEver(ends[1]);

        int saved = -1;
        const auto readNext = [&] { return read(ends[0], &saved, sizeof saved) > 0; };
        // Waits for one finished save first, so that the delay is counted from there and not from
        // the fork.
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
    const std::filesystem::path record = LocalStorage::GetFilePath(Main::UserDataFileName);
    const auto countWorkingFiles = [&] {
        return std::ranges::count_if(
            std::filesystem::directory_iterator(record.parent_path()), [&](const auto& entry) {
                return entry.path().filename().string().starts_with(
                    record.filename().string() + std::string(Files::WorkingMark));
            });
    };
    ForEachSeed(20, [&](std::uint32_t seed) {
        // Drafts of earlier rounds are still there, so only growth counts.
        const auto before = countWorkingFiles();
        const int saved = KillWhileSaving(std::chrono::microseconds(Dice(seed).Below(5000)));
        // A draft that is left shows that the kill cut a save short; the soak counts them. It
        // stays, so that the next saves and loads meet them too.
        Spoiled += countWorkingFiles() > before;
        Main::Instance()->LoadUserData();
        // The kill may fall between a finished save and its report: with 7 reported, 8 may be on
        // disk already. Any other count means a lost or torn record.
        EXPECT_THAT(PlayCount(), AnyOf(saved, saved + 1)) << seed;
    });
}

class UnwritableFolderTest : public EndlessTest {
protected:
    void PlayEndlessGameFromTheTitle() {
        Game->WaitForScene("StandAloneTitle");
        // BGMToggle changes an option, so that the options are due for saving as well as the play
        // record.
        for (const char* control : {"OptionsButton", "BGMToggle", "CloseButton", "StartButton"})
            Game->PressWhenReady(control);
        Game->WaitForScene("EndlessPlay");
        Hand(*Game).WaitForStart();
        Lose();
        CloseResult();
    }
};

TEST_F(UnwritableFolderTest, ARecordIsKeptAsItWasAndPlayedOnOnceTheFolderCantBeWritten) {
    Game.emplace(DriverOptions{.Seed = 1, .DataFolder = Data.Path()});
    PlayEndlessGameFromTheTitle();
    Game.reset();
    const std::string record = Files::Read(Data.Path() / Main::UserDataFileName);
    // The second game has to start while the folder can still be written, as the start itself
    // would throw otherwise.
    Game.emplace(DriverOptions{.Seed = 2, .DataFolder = Data.Path()});
    // Anyone may read the records and list the folder; no one may write.
    for (const auto& file : std::filesystem::directory_iterator(Data.Path()))
        std::filesystem::permissions(file, std::filesystem::perms(0444));
    std::filesystem::permissions(Data.Path(), std::filesystem::perms(0555));
    {
        const WithoutOverride unprivileged;
        PlayEndlessGameFromTheTitle();
        EXPECT_EQ(Statistics().PlayCount, 2) << "the first game's record was read";
        Game.reset();
    }
    // Entries of a folder can't be deleted without the right to write to it, so a later clean-up
    // needs this.
    std::filesystem::permissions(Data.Path(), std::filesystem::perms::owner_all);

    EXPECT_EQ(Files::Read(Data.Path() / Main::UserDataFileName), record);
    EXPECT_THAT(TakeErrors(),
                testing::AllOf(testing::Contains(HasSubstr("KovraTrialData was not saved")),
                               testing::Contains(HasSubstr("GameOptionData was not saved")),
                               testing::Each(HasSubstr(Data.Path().string()))));
}

TEST_F(UnwritableFolderTest, AFolderThatCantBeMadeOrWrittenStopsTheGameAndSaysWhy) {
    namespace fs = std::filesystem;
    // A folder that can't be made holds back root too.
    Files::Write(Data.Path() / "file", "");
    // Once kept by the game, so that its lock file opens.
    fs::create_directory(Data.Path() / "read-only", Data.Path());
    Files::Write(Data.Path() / "read-only/.lock", "");
    fs::permissions(Data.Path() / "read-only", fs::perms(0555));
    // A file stands where the folder should be, or above it; the last folder exists and can be
    // read but takes no new files.
    const std::pair<const char*, const char*> cases[] = {
        {"file", "Can't create {}, so nothing would be kept: "},
        {"file/data", "Can't create {}, so nothing would be kept: Not a directory"},
        {"read-only", "Can't write into {}, so nothing would be kept: Permission denied"},
    };
    for (const auto& [name, message] : cases) {
        const fs::path folder = Data.Path() / name;
        const WithoutOverride unprivileged;
        EXPECT_THAT([&] { Game.emplace(DriverOptions{.Seed = 1, .DataFolder = folder}); },
                    ThrowsWith(fmt::format(fmt::runtime(message), folder.string())));
    }
    fs::permissions(Data.Path() / "read-only", fs::perms::owner_all);
    // Only .lock is left: the refused start put nothing into the folder.
    EXPECT_EQ(std::ranges::distance(fs::directory_iterator(Data.Path() / "read-only")), 1);
    EXPECT_THAT(TakeErrors(), testing::IsEmpty());
}

}  // namespace
}  // namespace Kovra
