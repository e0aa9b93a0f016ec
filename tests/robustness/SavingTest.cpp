#include <csignal>
#include <thread>

#include <linux/capability.h>
#include <sys/syscall.h>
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
    const std::filesystem::path draft =
        LocalStorage::GetFilePath(Main::UserDataFileName).string() + ".new";
    ForEachSeed(20, [&](std::uint32_t seed) {
        const int saved = KillWhileSaving(std::chrono::microseconds(Dice(seed).Below(5000)));
        // A draft that is left shows that the kill cut a save short; the soak counts them. It
        // stays, so that the next save and load meet one too.
        Spoiled += std::filesystem::exists(draft);
        Main::Instance()->LoadUserData();
        EXPECT_THAT(PlayCount(), AnyOf(saved, saved + 1)) << seed;
    });
}

/// Holds back, while it lives, root's right to pass over permissions, which would let it write
/// what it may not. It works on the thread that makes it, as capabilities do, and the game saves on
/// the thread that drives it. Only root's right is taken, so the game still reads its content
/// wherever the build lies.
class WithoutOverride {
public:
    WithoutOverride() { _isLowered = Lower(true); }
    ~WithoutOverride() {
        if (_isLowered && !Lower(false)) std::abort();
    }
    WithoutOverride(const WithoutOverride&) = delete;
    WithoutOverride& operator=(const WithoutOverride&) = delete;

private:
    static constexpr std::uint32_t Rights =
        (1u << CAP_DAC_OVERRIDE) | (1u << CAP_DAC_READ_SEARCH) | (1u << CAP_FOWNER);

    /// False when there was nothing to take.
    static bool Lower(bool isLowered) {
        __user_cap_header_struct header{_LINUX_CAPABILITY_VERSION_3, 0};
        std::array<__user_cap_data_struct, 2> data{};
        if (syscall(SYS_capget, &header, data.data()) != 0) throw Error("Can't read capabilities");
        if (isLowered && (data[0].effective & Rights) == 0) return false;
        data[0].effective = isLowered ? data[0].effective & ~Rights : data[0].effective | Rights;
        if (syscall(SYS_capset, &header, data.data()) != 0) throw Error("Can't set capabilities");
        return true;
    }

    bool _isLowered = false;
};

class UnwritableFolderTest : public EndlessTest {
protected:
    void PlayEndlessGameFromTheTitle() {
        Game->WaitForScene("StandAloneTitle");
        for (const char* control : {"OptionsButton", "BGMToggle", "CloseButton", "StartButton"})
            Game->PressWhenReady(control);
        Game->WaitForScene("EndlessPlay");
        Hand(*Game).WaitForStart();
        Lose();
        CloseResult();
    }
};

TEST_F(UnwritableFolderTest, ARecordIsKeptAsItWasAndPlayedOn) {
    Game.emplace(DriverOptions{.Seed = 1, .DataFolder = Data.Path()});
    PlayEndlessGameFromTheTitle();
    Game.reset();
    const std::string record = Files::Read(Data.Path() / Main::UserDataFileName);
    // Anyone may read the records and list the folder; no one may write.
    for (const auto& file : std::filesystem::directory_iterator(Data.Path()))
        std::filesystem::permissions(file, std::filesystem::perms(0444));
    std::filesystem::permissions(Data.Path(), std::filesystem::perms(0555));
    {
        const WithoutOverride unprivileged;
        Game.emplace(DriverOptions{.Seed = 2, .DataFolder = Data.Path()});
        PlayEndlessGameFromTheTitle();
        EXPECT_EQ(Statistics().PlayCount, 2) << "the first game's record was read";
        Game.reset();
    }
    std::filesystem::permissions(Data.Path(), std::filesystem::perms::owner_all);

    EXPECT_EQ(Files::Read(Data.Path() / Main::UserDataFileName), record);
    EXPECT_THAT(TakeErrors(),
                testing::AllOf(testing::Contains(HasSubstr("KovraTrialData was not saved")),
                               testing::Contains(HasSubstr("GameOptionData was not saved")),
                               testing::Each(HasSubstr(Data.Path().string()))));
}

TEST_F(UnwritableFolderTest, TheGameIsPlayedAllTheSameAndSaysWhatItCouldNotSave) {
    // A folder that can't be made holds back root too.
    Files::Write(Data.Path() / "file", "");
    Game.emplace(DriverOptions{.Seed = 1, .DataFolder = Data.Path() / "file/data"});
    PlayEndlessGameFromTheTitle();

    EXPECT_EQ(Record().Life, 4);
    EXPECT_EQ(Statistics().PlayCount, 1);
    EXPECT_THAT(TakeErrors(),
                testing::AllOf(testing::Contains(HasSubstr("KovraTrialData was not saved")),
                               testing::Each(HasSubstr("file/data"))));
}

}  // namespace
}  // namespace Kovra
