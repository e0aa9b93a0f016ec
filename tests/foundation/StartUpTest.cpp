/*
 * Launches the game over one data folder, often several times in a test, and checks what each run
 * reads, writes and refuses to touch there. A record goes from UserData or GameOptionData through
 * JSON text and encryption into a file, and a later launch or LocalStorage brings it back. Where a
 * save can't be made, the tests expect the old bytes to stay and the reason to be logged, which
 * TakeErrors gives them. Blocks that depend on file permissions run under WithoutOverride, since a
 * privileged user would pass those checks. The last tests cover the random seed, the words and the
 * shipped tables.
 */
#include <csignal>
#include <fstream>

#include <sys/resource.h>
#include <sys/stat.h>

#include "engine/services/Files.h"
#include "foundation/ApplicationTest.h"
#include "foundation/application/LocalizeManager.h"
#include "foundation/random/RandomProvider.h"
#include "foundation/records/GameOptionData.h"
#include "foundation/records/UserData.h"
#include "foundation/storage/AesCrypter.h"
#include "foundation/storage/LocalStorage.h"
#include "foundation/tables/ActorTables.h"
#include "foundation/tables/AreaTables.h"
#include "foundation/tables/ComboTables.h"
#include "foundation/tables/EndlessTables.h"
#include "foundation/tables/GimmickTables.h"
#include "support/TimeZone.h"
#include "support/WithoutOverride.h"

namespace Kovra {
namespace {

using namespace std::chrono_literals;
using testing::ElementsAre;
using testing::HasSubstr;

// Leaves launching to the tests, so that they can first set the clock, the options or the files
// that the launch will meet.
class StartUp : public ApplicationTest {
protected:
    const std::filesystem::path SaveFile = Data.Path() / Main::UserDataFileName;

    /// A well-formed save file that holds `text`.
    static std::string Sealed(std::string_view text) {
        // Here false asks for encryption. The length written ahead of the result is that of the
        // cipher text, not of the text passed in.
        const std::string cipherText = AesCrypter::Instance()->CryptProcess(text, false);
        std::string file;
        // Four bytes, lowest first: a cipher text of 304 bytes, 0x130, gets the prefix 30 01 00
        // 00. The shift is by 8 * i, as * binds tighter than >>.
        for (int i = 0; i < 4; ++i) file += static_cast<char>(cipherText.size() >> 8 * i);
        return file + cipherText;
    }
};

TEST_F(StartUp, WritesBothRecordsOnTheFirstRunAndReadsThemOnTheNext) {
    Main& first = Launch();
    EXPECT_EQ(LocalStorage::LoadData(Data.Path() / "GameOptionData", true),
              R"({"SoundVolume":{"BGM":1,"SE":1,"VOICE":1,"IsMute":false},)"
              R"("TetriminoControlParam":{"Scale":1,"Offset":0,"TileFixRate":0.8,"Delay":0.2,)"
              R"("LeftRotate":true,"ControllerSize":1.5,"LandingTime":1,"UseLandingTime":true,)"
              R"("GridLock":true}})");
    const std::string saved = LocalStorage::LoadData(SaveFile, true);
    EXPECT_THAT(saved,
                testing::StartsWith(R"({"Life":5,"LastTime":0,"EndlessModePlayData":{"High)"));
    EXPECT_THAT(saved,
                HasSubstr(R"("DeleteHoleCount":0,"StageClearData":{"Items":[]}},"MultiPlay)"));
    EXPECT_THAT(saved, testing::EndsWith(
                           R"({"Params":[]}]},"ItemStocks":{"Items":[{"Type":-1,"Stock":0}]}})"));
    // With false, the cipher text is returned as stored; the 4 is the length written ahead of it.
    EXPECT_EQ(LocalStorage::LoadData(SaveFile, false).size() + 4, file_size(SaveFile));

    first.UserData->LastTime = 1700000000.25;
    first.SaveUserData();
    first.GameOptionData->SoundVolume.SE = 0.5f;  // never saved
    Main& second = Launch();
    EXPECT_EQ(second.UserData->LastTime, 1700000000.25);
    EXPECT_EQ(second.GameOptionData->SoundVolume.SE, 1);
}

TEST_F(StartUp, TheRecordsOpenWithOpensslAndTheTwoSettings) {
    Launch();
    setenv("KEY_CODE", Settings::Text("KeyCode").c_str(), 1);
    setenv("SALT_CODE", Settings::Text("SaltCode").c_str(), 1);
    for (const char* name : {Main::UserDataFileName, Main::GameOptionDataFileName}) {
        setenv("FILE", (Data.Path() / name).c_str(), 1);
        // The key derivation gives 32 bytes, printed as 64 hex digits once tr has dropped the
        // colons: the first 32 digits are the AES-128 key and the last 32 the IV. tail -c +5
        // starts at the fifth byte and so skips the length. The settings and the path come in
        // through the environment, so nothing in them has to be escaped for the shell. If the
        // command fails, there is no decrypted text to compare, so the test stops.
        ASSERT_EQ(std::system(R"sh(
            secret=$(openssl kdf -keylen 32 -kdfopt digest:SHA1 -kdfopt iter:16 \
                -kdfopt "pass:$KEY_CODE" -kdfopt "salt:$SALT_CODE" PBKDF2 | tr -d :)
            tail -c +5 "$FILE" | openssl enc -d -aes-128-cbc -out "$FILE.json" \
                -K "$(echo $secret | cut -c1-32)" -iv "$(echo $secret | cut -c33-64)")sh"),
                  0);
        EXPECT_EQ(Files::Read((Data.Path() / name) += ".json"),
                  LocalStorage::LoadData(Data.Path() / name, true));
    }
}

TEST_F(StartUp, KeepsEveryDamagedSaveUnderAnotherNameAndStartsAfresh) {
    Launch();
    // A fresh record encrypts to the same bytes each time, so this copy also serves to tell that a
    // launch has put a new record in the place of a damaged one.
    const std::string good = Files::Read(SaveFile);
    // Among them, texts that read as JSON and name none of the record's fields, such as the other
    // record, and files longer than any record, one of them a whole record.
    const std::string damaged[] = {
        "abc",
        "\xff\xff\xff\xff" + good.substr(4),
        "\xff\xff\xff\x7f" + good.substr(4, 20),
        Sealed("not JSON"),
        Sealed(R"({"Life":1,"ItemStocks":7})"),
        Sealed("{}"),
        Sealed("[]"),
        Sealed(LocalStorage::LoadData(Data.Path() / Main::GameOptionDataFileName, true)),
        std::string(LocalStorage::LongestSaveFile + 1, '\0'),
        Sealed(R"({"Life":1})" + std::string(LocalStorage::LongestSaveFile - 14, ' ')),
    };
    // Of the damaged files, the first is too short for a length, and the next two carry lengths,
    // 0xffffffff and 0x7fffffff, that don't fit what follows. In the last, the text is 10
    // characters and LongestSaveFile - 14 spaces, so 4 bytes short of the limit; padding adds at
    // least 1 and the length 4, which puts the file over it.
    std::vector<std::string> kept;
    for (const std::string& bytes : damaged) {
        Files::Write(SaveFile, bytes);
        EXPECT_EQ(Launch().UserData->Life, 5);
        EXPECT_EQ(Files::Read(SaveFile), good);
    }
    for (const auto& file : std::filesystem::directory_iterator(Data.Path())) {
        // The records and the lock file have no extension, so what is collected is the files set
        // aside. A directory is listed in no set order, hence the comparison without order below.
        if (file.path().extension() != "") kept.push_back(Files::Read(file));
    }
    EXPECT_THAT(kept, testing::UnorderedElementsAreArray(damaged));
    EXPECT_THAT(Logged.Lines(Log::Level::Warning), testing::Contains(HasSubstr(".damaged-5")));
}

TEST_F(StartUp, ARecordThatCantBeReadIsLeftWhereItIsAndNeverSavedOver) {
    namespace fs = std::filesystem;
    Launch();
    const std::string good = Files::Read(SaveFile);
    struct Case {
        const char* What;
        std::function<void(const fs::path&)> Make;
        const char* Why;
    };
    const Case cases[] = {
        {"a pipe", [](const fs::path& file) { mkfifo(file.c_str(), 0600); },
         "it is a named pipe, not a plain file"},
        {"a link to a device", [](const fs::path& file) { fs::create_symlink("/dev/zero", file); },
         "it is a device, not a plain file"},
        {"a link to a drive that isn't there",
         [&](const fs::path& file) { fs::create_symlink(Data.Path() / "drive/record", file); },
         "it is a link that leads to nothing"},
        {"a folder", [](const fs::path& file) { fs::create_directory(file); },
         "it is a folder, not a plain file"},
        {"a file that the player may not read",
         [&](const fs::path& file) {
             Files::Write(file, good);
             fs::permissions(file, fs::perms::none);
         },
         "Permission denied"},
    };
    // What lies in the folder, and where each link leads.
    const auto entries = [&] {
        std::map<std::string, std::string> found;
        for (const auto& entry : fs::directory_iterator(Data.Path())) {
            // Entries are described without being opened or followed: reading the pipe would wait
            // for a writer, and /dev/zero has no end.
            found[entry.path().filename()] =
                entry.is_symlink() ? fs::read_symlink(entry).string()
                                   : fmt::format("{:o}", static_cast<int>(entry.status().type()));
        }
        return found;
    };
    for (const char* name : {Main::UserDataFileName, Main::GameOptionDataFileName}) {
        const fs::path file = Data.Path() / name;
        for (const auto& [what, make, why] : cases) {
            SCOPED_TRACE(fmt::format("{} as {}", name, what));
            fs::remove_all(file);
            make(file);
            const auto before = entries();
            {
                const WithoutOverride unprivileged;
                Main& main = Launch();
                EXPECT_EQ(main.UserData->Life, 5);
                // Both records are saved, though just one was refused. The refusal has to hold for
                // the rest of the run: a save must not replace what the launch couldn't read.
                main.SaveUserData();
                main.SaveGameOptionData();
            }
            const std::string refusal =
                fmt::format("{} is left as it is, and won't be saved over: Can't read {}: {}", name,
                            file.string(), why);
            EXPECT_THAT(
                TakeErrors(),
                testing::AllOf(testing::Contains(refusal),
                               testing::Contains(HasSubstr(name + std::string(" was not saved")))));
            // Equal maps mean that nothing was renamed aside, as a damaged file would be, and that
            // no draft of a save was left.
            EXPECT_EQ(entries(), before);
        }
        fs::remove_all(file);
        Files::Write(file, good);
    }
}

TEST_F(StartUp, AFolderThatCantBeSearchedIsRefusedAndItsRecordsAreLeftAsTheyAre) {
    namespace fs = std::filesystem;
    Launch();
    Game.reset();
    const std::string good = Files::Read(SaveFile);
    // Read and write without execute: the names can be listed, but no file inside can be opened or
    // made.
    fs::permissions(Data.Path(), fs::perms::owner_read | fs::perms::owner_write);
    {
        const WithoutOverride unprivileged;
        EXPECT_THAT([&] { Launch(); }, ThrowsWith("Can't write into " + Data.Path().string() +
                                                  ", so nothing would be kept: Permission denied"));
    }
    fs::permissions(Data.Path(), fs::perms::owner_all);
    EXPECT_EQ(Files::Read(SaveFile), good);
}

TEST_F(StartUp, ASaveOfARecordChangesNoOtherFile) {
    namespace fs = std::filesystem;
    Main& main = Launch();
    // A person's file at the name that a save once took for its draft, a link that leads out of
    // the folder at the name that a save takes first now, and more leftovers of saves cut short
    // than there are names of three digits.
    const fs::path elsewhere = Data.Path() / "elsewhere";
    Files::Write(elsewhere, "theirs");
    Files::Write(SaveFile.string() + ".new", "theirs too");
    // A save that simply opened this name for writing would follow the link and change the file it
    // leads to.
    fs::create_symlink(elsewhere, SaveFile.string() + "~000");
    // With the link at ~000, these take ~001 to ~1000, as {:03} pads to three digits but doesn't
    // cut a longer number. The first free name is then ~1001.
    for (int number = 1; number <= 1000; ++number) {
        Files::Write(fmt::format("{}~{:03}", SaveFile.string(), number), "left");
    }
    const auto others = [&] {
        std::map<std::string, std::string> found;
        for (const auto& entry : fs::directory_iterator(Data.Path())) {
            if (entry.path() == SaveFile) continue;
            // A link is read through to its target and also marked, so the map changes if the
            // target is written to, and equally if the link is swapped for a plain file.
            found[entry.path().filename()] =
                (entry.is_symlink() ? "-> " : "") + Files::Read(entry.path());
        }
        return found;
    };
    const auto before = others();
    main.UserData->Life = 2;
    main.SaveUserData();
    EXPECT_EQ(others(), before);
    EXPECT_EQ(Launch().UserData->Life, 2);
    EXPECT_THAT(TakeErrors(), testing::IsEmpty());
}

TEST_F(StartUp, ASaveForWhichEveryWorkingNameIsTakenFailsAndLeavesTheOldRecordWhole) {
    Main& main = Launch();
    const std::string before = Files::Read(SaveFile);
    // These take the whole range that the message names, ~000 to ~9999, so the save has to give up
    // before it touches the record.
    for (int number = 0; number < 10000; ++number) {
        std::ofstream(fmt::format("{}~{:03}", SaveFile.string(), number)) << "left";
    }
    main.UserData->Life = 2;
    main.SaveUserData();
    EXPECT_THAT(TakeErrors(),
                ElementsAre(fmt::format("KovraTrialData was not saved: Can't write {}: its working "
                                        "names, KovraTrialData~000 to ~9999, are all taken",
                                        SaveFile.string())));
    EXPECT_EQ(Files::Read(SaveFile), before);
}

TEST_F(StartUp, ARecordWhoseFolderCantBeSyncedIsSavedAndSaysSo) {
    Main& main = Launch();
    // The folder can be written and searched, but not opened to be synced.
    std::filesystem::permissions(Data.Path(), std::filesystem::perms(0333));
    main.UserData->Life = 2;
    {
        const WithoutOverride unprivileged;
        main.SaveUserData();
    }
    std::filesystem::permissions(Data.Path(), std::filesystem::perms::owner_all);
    EXPECT_THAT(TakeErrors(),
                ElementsAre("What is written in " + Data.Path().string() +
                            " may not outlast a power cut: can't sync the folder: Permission "
                            "denied"));
    // The failed sync is reported, but the record is in place: it is read here straight from the
    // file, with no further launch.
    EXPECT_EQ(LocalStorage::LoadPermanent<UserData>(Main::UserDataFileName).Life, 2);
}

TEST_F(StartUp, ASaveOfARecordWritesWhereALinkLeadsAndKeepsTheFilesPermissions) {
    namespace fs = std::filesystem;
    Main& main = Launch();
    const fs::path shelf = Data.Path() / "shelf";
    fs::create_directory(shelf);
    fs::rename(SaveFile, shelf / "record");
    // The link's target is relative, so it is looked up from the data folder. A save that renamed
    // its draft onto SaveFile would replace the link and leave the record on the shelf out of
    // date.
    fs::create_symlink("shelf/record", SaveFile);
    fs::permissions(shelf / "record", fs::perms(0600));
    main.UserData->Life = 2;
    main.SaveUserData();
    EXPECT_EQ(fs::read_symlink(SaveFile), "shelf/record");
    EXPECT_EQ(fs::status(shelf / "record").permissions(), fs::perms(0600));
    EXPECT_EQ(Launch().UserData->Life, 2);

    // A record that the player made read-only is saved as its folder allows, and stays so.
    fs::permissions(shelf / "record", fs::perms(0400));
    // The game was launched again just above, so the running one is asked for here instead of
    // going through main.
    Main::Instance()->UserData->Life = 3;
    {
        // The file is read-only, so it can't be opened for writing; its folder can be written,
        // which is enough to rename a new file over it.
        const WithoutOverride unprivileged;
        Main::Instance()->SaveUserData();
    }
    EXPECT_EQ(fs::status(shelf / "record").permissions(), fs::perms(0400));
    EXPECT_EQ(Launch().UserData->Life, 3);
    EXPECT_EQ(std::ranges::distance(fs::directory_iterator(shelf)), 1);
}

TEST_F(StartUp, ASaveThatFailsHalfWayIsReportedAndLeavesTheOldRecordWhole) {
    // A limit on the size of files stands in for a full disk, and the game, not the test, keeps
    // its signal from ending the process.
    std::signal(SIGXFSZ, SIG_DFL);
    Launch().UserData->Life = 2;
    const std::string before = Files::Read(SaveFile);

    rlimit usual{};
    getrlimit(RLIMIT_FSIZE, &usual);
    // Half the size of the record lets a save begin and then makes it fail. The soft limit alone
    // is lowered, so it can be raised again without privileges. That happens before the checks,
    // since the limit holds for the whole process and whatever else it writes.
    const rlimit tight{before.size() / 2, usual.rlim_max};
    setrlimit(RLIMIT_FSIZE, &tight);
    Main::Instance()->SaveUserData();
    setrlimit(RLIMIT_FSIZE, &usual);

    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("KovraTrialData was not saved")));
    EXPECT_EQ(Files::Read(SaveFile), before);
    // The two records and the lock file.
    EXPECT_EQ(std::ranges::distance(std::filesystem::directory_iterator(Data.Path())), 3);
}

TEST_F(StartUp, ARecordTooLongToBeReadBackIsNeverSaved) {
    UserData& user = *Launch().UserData;
    user.Life = 2;
    Main::Instance()->SaveUserData();
    const std::string before = Files::Read(SaveFile);

    // The id alone is as long as the longest file, so the JSON around it, the padding and the
    // length are sure to exceed the limit. Such a file would be set aside as damaged on the next
    // launch and the player's progress lost, so the save has to be refused while the old record is
    // still there.
    user.SetSuccessMission(MissionModeType::EndlessPlay,
                           std::string(LocalStorage::LongestSaveFile, '4'));
    Main::Instance()->SaveUserData();
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("KovraTrialData was not saved: " +
                                                    SaveFile.string() + ": the file would take")));
    EXPECT_EQ(Files::Read(SaveFile), before);
    EXPECT_EQ(Launch().UserData->Life, 2);
}

TEST_F(StartUp, ARecordIsNeverSavedIntoAFolderMadeAgainAfterTheLockedOneWasRemoved) {
    Main& main = Launch();
    // As a second copy of the game does, once it finds no folder in use.
    std::filesystem::remove_all(Data.Path());
    // The path is the same but the folder is another one, and the lock went with the old one. A
    // save that looked at the path alone would notice nothing and write over the other copy's
    // record.
    std::filesystem::create_directory(Data.Path());
    std::ofstream(SaveFile) << "the other copy's";
    main.UserData->Life = 2;
    main.SaveUserData();
    EXPECT_THAT(TakeErrors(), ElementsAre("KovraTrialData was not saved: " + Data.Path().string() +
                                          " is no longer the folder that this copy of the game "
                                          "locked: it was removed or replaced while the game "
                                          "ran, and another copy may be using it"));
    EXPECT_EQ(Files::Read(SaveFile), "the other copy's");
    // Nor is any other file, such as a picture offered for sharing, or one in a folder below, as
    // a play log is; a file elsewhere is written all the same.
    const std::filesystem::path log =
        Data.Path() / "Local/Resources/Data/PlayLog/Single/a.log.json";
    // The folders are made first, so that the write of the log can't fail merely because they are
    // missing.
    std::filesystem::create_directories(log.parent_path());
    for (const std::filesystem::path& file : {Data.Path() / "result_capture.png", log}) {
        EXPECT_THAT([&] { Files::Write(file, "this copy's"); },
                    ThrowsWith(Data.Path().string() + " is no longer the folder"));
        EXPECT_FALSE(std::filesystem::exists(file));
    }
    const TemporaryFolder elsewhere;
    Files::Write(elsewhere.Path() / "result_capture.png", "this copy's");
}

TEST_F(StartUp, ValuesOutOfRangeAreHeldToItWhenLoaded) {
    // A life comes back every 300 seconds.
    WallClock::SetSource([] { return UnixDateTime(24h * 20000); });
    Launch();
    using Read = std::function<double(const Main&)>;
    const Read life = [](const Main& main) { return main.UserData->Life; };
    // The clock stands at 20000 days, 1728000000 seconds, so the next life is due at 1728000300 at
    // the latest. The stored 1759536300 is 365 days beyond that and 1728014700 is 4 hours beyond
    // it; both are held to it.
    const Read nextLife = [](const Main& main) { return main.UserData->LastTime; };
    // Makes a reader for one float field of TetriminoControlParam. The pointer to the member is
    // copied into the reader, and the Main is passed in on each call, because each case launches
    // anew.
    const auto option = [](float TetriminoControlParam::*field) -> Read {
        return [=](const Main& main) { return main.GameOptionData->TetriminoControlParam.*field; };
    };
    const Read music = [](const Main& main) { return main.GameOptionData->SoundVolume.BGM; };
    const auto* user = Main::UserDataFileName;
    const auto* options = Main::GameOptionDataFileName;
    // Beyond a float, a number is read as the largest one.
    const struct {
        const char* File;
        const char* Text;
        Read Value;
        double Held;
        const char* Note;
    } cases[] = {
        {user, R"({"Life":99999})", life, 5, "Life 99999 is out of range, and 5 is used"},
        {user, R"({"Life":-3})", life, 0, "Life -3 is out of range, and 0 is used"},
        // Set by a clock a year ahead, or by a build before, which read the local time as UTC+9,
        // east of UTC+9 in Auckland; the next life comes one wait later at the most.
        {user, R"({"Life":0,"LastTime":1759536300})", nextLife, 1728000300,
         "LastTime 1759536300 is out of range, and 1728000300 is used"},
        {user, R"({"Life":4,"LastTime":1728014700})", nextLife, 1728000300, "LastTime 1728014700"},
        {user, R"({"Life":4,"LastTime":1e300})", nextLife, 1728000300, "LastTime 1e+300"},
        {options, R"({"TetriminoControlParam":{"Offset":1e30}})",
         option(&TetriminoControlParam::Offset), 3, "Offset 1e+30 is out of range, and 3 is used"},
        {options, R"({"TetriminoControlParam":{"Offset":-1e39}})",
         option(&TetriminoControlParam::Offset), 0, "Offset -3.4028235e+38 is out of range"},
        {options, R"({"TetriminoControlParam":{"ControllerSize":1e30}})",
         option(&TetriminoControlParam::ControllerSize), 1.5, "ControllerSize 1e+30"},
        {options, R"({"TetriminoControlParam":{"ControllerSize":0}})",
         option(&TetriminoControlParam::ControllerSize), 0.5, "ControllerSize 0"},
        {options, R"({"TetriminoControlParam":{"Scale":0}})", option(&TetriminoControlParam::Scale),
         0.5, "Scale 0 is out of range, and 0.5 is used"},
        {options, R"({"TetriminoControlParam":{"Scale":1e39}})",
         option(&TetriminoControlParam::Scale), 2, "Scale 3.4028235e+38"},
        {options, R"({"TetriminoControlParam":{"LandingTime":1e30}})",
         option(&TetriminoControlParam::LandingTime), 2, "LandingTime 1e+30"},
        {options, R"({"SoundVolume":{"BGM":-1}})", music, 0, "BGM -1 is out of range"},
    };
    for (const auto& [file, text, value, held, note] : cases) {
        Files::Write(Data.Path() / file, Sealed(text));
        const Main& main = Launch();
        EXPECT_EQ(value(main), held) << text;
        EXPECT_THAT(Logged.Lines(Log::Level::Warning),
                    testing::Contains(testing::AllOf(testing::StartsWith(file), HasSubstr(note))));
        main.SaveUserData();
        main.SaveGameOptionData();
        EXPECT_EQ(value(Launch()), held) << text << " is saved as it is held";
    }
    // Within their ranges, values are kept as they are.
    for (const double next : {1728000300.0, 1700000000.25}) {
        // The latest time allowed is itself in range, and fmt writes a double with enough digits
        // to read back the same value.
        Files::Write(SaveFile, Sealed(fmt::format(R"({{"Life":4,"LastTime":{}}})", next)));
        EXPECT_EQ(Launch().UserData->LastTime, next);
    }
    Files::Write(Data.Path() / options,
                 Sealed(R"({"TetriminoControlParam":{"Offset":2.5,"Scale":1.5}})"));
    EXPECT_EQ(Launch().GameOptionData->TetriminoControlParam.Offset, 2.5);
    EXPECT_EQ(Main::Instance()->GameOptionData->TetriminoControlParam.Scale, 1.5);
    EXPECT_THAT(TakeErrors(), testing::IsEmpty());
}

TEST_F(StartUp, MissionFlagsSurviveARecordWithTooFewLists) {
    Launch();
    Files::Write(SaveFile, Sealed(R"({"MissionSuccessFlagsDatas":{"Datas":[]}})"));
    UserData& user = *Launch().UserData;
    // With no lists in the record, a lookup gives null and the count is 0. Setting a mission then
    // has to make the place it needs, and 400001, set twice below, counts once.
    EXPECT_EQ(user.GetMissionSuccessFlagData("400001"), nullptr);
    EXPECT_EQ(user.GetSccesMissionCount(MissionModeType::EndlessPlay), 0);

    for (const char* id : {"400001", "500001", "400001"}) {
        user.SetSuccessMission(MissionModeType::EndlessPlay, id);
    }
    EXPECT_EQ(user.GetSccesMissionCount(MissionModeType::EndlessPlay), 2);
    EXPECT_NE(user.GetMissionSuccessFlagData("400001"), nullptr);
    EXPECT_NE(user.GetMissionSuccessFlagData("500001"), nullptr);
    // An id outside the accepted ones throws, unlike an accepted id that hasn't been set, which
    // gives null.
    for (const char* id : {"99999", "600000", "abc"}) {
        EXPECT_THROW(user.GetMissionSuccessFlagData(id), Error) << id;
    }
}

TEST_F(StartUp, RecoveredLivesAreCappedAndSavedAtOnce) {
    UserData& user = *Launch().UserData;
    // Each entry is the life before, the amount added and the life after: -1 fills up to 5, 3 + 1
    // gives 4, and 4 + 2 would be 6 but stops at 5. The life is read back from the file with no
    // call to save, so RecoverLife has to write it itself.
    for (const auto& [before, added, after] : {std::array{0, -1, 5}, {3, 1, 4}, {4, 2, 5}}) {
        user.Life = before;
        user.RecoverLife(added);
        EXPECT_EQ(LocalStorage::LoadPermanent<UserData>(Main::UserDataFileName).Life, after);
    }
}

TEST_F(StartUp, SeedsFromTheTimeOfDayUnlessASeedIsSet) {
    const auto seedAfterLaunch = [&] {
        Launch();
        return RandomProvider::Instance()->GetThreadRandom().Seed();
    };
    // The clock text is read in the device's zone.
    const TimeZone utc("UTC");
    WallClock::SetSource([] { return UnixDateTime(24h * 20000 + 9h + 5min + 7s + 42ms); });
    // The time 09:05:07.042 becomes the digits 090507042, whose leading zero drops out. The 20000
    // whole days add nothing to the time of day.
    EXPECT_EQ(seedAfterLaunch(), 90507042u);
    Options.Seed = 12;
    EXPECT_EQ(seedAfterLaunch(), 12u);
}

TEST_F(StartUp, WordsFollowTheLanguage) {
    LocalizeManager& words = *Launch().LocalizeManager;
    const LocalizeWordDataItem& row = words.DataManager.GetItems().front();
    EXPECT_EQ(words.GetWord(row.ID), row.Params.Japan);
    words.CurrentLocalizeType = LocalizeType::ENGLISH;
    EXPECT_EQ(words.GetWord(row.ID), row.Params.English);
    words.CurrentLocalizeType = LocalizeType::KORIAN;
    // A language for which no word is defined gives a fixed text, while an id that isn't in the
    // table gives an empty one.
    EXPECT_EQ(words.GetWord(row.ID), "not define data.");
    EXPECT_EQ(words.GetWord("no such word"), "");
}

TEST_F(StartUp, TheShippedTablesHaveTheRowsThatTheGameAsksFor) {
    Launch();
    // ElementsAre fixes the order of the ids and allows no further rows, while IsSupersetOf below
    // lets the table of characters grow.
    EXPECT_THAT(ComboTimeDataManager().GetIDs(), ElementsAre("Single", "Multi", "Endless"));
    EXPECT_THAT(ComboExpDataManager().GetIDs(), ElementsAre("Single", "Multi", "Endless"));
    EXPECT_THAT(CharactorDataManager().GetIDs(), testing::IsSupersetOf({"c0001", "e0001"}));
    EXPECT_TRUE(AreaMapDataManager().GetParam("001"));
    EXPECT_TRUE(AreaCutSceneDataManager().GetParam("101"));
    EXPECT_TRUE(TetriminoControlDataManager().GetParam("Other"));
    EXPECT_TRUE(StandAloneDataManager().GetParam());

    const EndlessLevelDataManager levels;
    // Levels count from 0, so a highest level of 9 would call for 10 rows; a gap in the numbers
    // would break the equality.
    EXPECT_EQ(levels.MaxLevel() + 1, std::ssize(levels.GetItems()));
    GimmickTimeDataManager layers;
    for (const int layer : {0, 1, 2}) {
        // Each of the three layers needs the same ids as the table of levels, or some level would
        // have no gimmick time on that layer.
        EXPECT_EQ(layers.GetGimmickTimeData(GimmickTimeDataManager::Layer(layer)).GetIDs(),
                  levels.GetIDs());
    }
    // An asset that isn't there throws with its name in the message, so a missing table can't pass
    // for an empty one.
    EXPECT_THAT([] { LocalStorage::LoadLocalAsset<StageDatas>("Data/None"); },
                ThrowsWith("Data/None"));
}

}  // namespace
}  // namespace Kovra
