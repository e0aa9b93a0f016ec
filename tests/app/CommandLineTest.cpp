/*
 * Runs the built game and its driver as processes and checks what a user meets at the command
 * line: exit statuses, the line that says what is wrong, the driver's answers, and what is left in
 * the data folder. Short commands go through a shell and are judged once they have ended. Where a
 * process has to stay alive, get a signal or lose its reader, it is spawned and spoken to over
 * pipes. Some tests also open the game inside the test process, to hold the data folder against
 * another copy or to read the save record after the other process has ended.
 */
#include <csignal>
#include <thread>

#include <fcntl.h>
#include <pwd.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include "app/LaunchOptions.h"
#include "drive/Driver.h"
#include "engine/services/Files.h"
#include "foundation/application/Main.h"
#include "foundation/records/UserData.h"
#include "support/EngineTest.h"
#include "support/Tracer.h"
#include "support/WithoutOverride.h"

namespace Kovra {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::StartsWith;

class CommandLineTest : public testing::Test {
protected:
    struct Outcome {
        int Status = 0;
        std::vector<std::string> Lines;
    };

    /// Runs a shell command in the test's folder, with the game's programs on the path.
    Outcome Run(const std::string& command) const {
        // The parentheses make the redirection cover each part of a compound command, and the
        // output file is opened before the command can change folders. Both streams go into it, so
        // a test that expects one line also shows that nothing else was printed. XDG_DATA_HOME
        // keeps the data of a copy started without --data-dir inside the test's folder.
        const std::string line = fmt::format(
            "cd '{}' && export PATH='{}':\"$PATH\" XDG_DATA_HOME=\"$PWD\" && ({}) >output 2>&1",
            _folder.Path().string(), Files::ExecutableFolder().string(), command);
        // The shell passes on the status of the last part of the command, which for a pipeline is
        // its last program.
        Outcome outcome{WEXITSTATUS(std::system(line.c_str()))};
        std::istringstream output(Files::Read(_folder.Path() / "output"));
        for (std::string text; std::getline(output, text);) outcome.Lines.push_back(text);
        return outcome;
    }

    /// A copy of `kovra-drive` that runs beside the test, with its standard input and output.
    class Drive {
    public:
        /// Without `isLogRead`, its log goes into a pipe that nobody reads from.
        explicit Drive(std::vector<std::string> arguments, bool isLogRead = true) {
            // A driver that has ended fails the test, instead of ending it at the next command.
            std::signal(SIGPIPE, SIG_IGN);
            int input[2];
            int output[2];
            int log[2];
            // The flag closes these ends when the child starts its program; only the copies made
            // by dup2 below stay open there. Otherwise the child would itself hold the writing end
            // of its input, and never see that input end.
            EXPECT_EQ(pipe2(input, O_CLOEXEC), 0);
            EXPECT_EQ(pipe2(output, O_CLOEXEC), 0);
            EXPECT_EQ(pipe2(log, O_CLOEXEC), 0);
            posix_spawn_file_actions_t files;
            posix_spawn_file_actions_init(&files);
            posix_spawn_file_actions_adddup2(&files, input[0], STDIN_FILENO);
            posix_spawn_file_actions_adddup2(&files, output[1], STDOUT_FILENO);
            if (!isLogRead) posix_spawn_file_actions_adddup2(&files, log[1], STDERR_FILENO);
            // Whatever the test was started with, the signals act as they do for a user.
            posix_spawnattr_t attributes;
            posix_spawnattr_init(&attributes);
            sigset_t signals;
            sigemptyset(&signals);
            // SIGPIPE belongs here because the test ignores it from above on, and an ignored
            // signal stays ignored in a new program.
            for (const int signal : {SIGHUP, SIGINT, SIGTERM, SIGPIPE}) sigaddset(&signals, signal);
            posix_spawnattr_setsigdefault(&attributes, &signals);
            // Without this flag the set of signals would have no effect.
            posix_spawnattr_setflags(&attributes, POSIX_SPAWN_SETSIGDEF);

            const std::string program = (Files::ExecutableFolder() / "kovra-drive").string();
            // The pointers in argv lead into these strings, so the program's name goes in first
            // and the vector stays unchanged until the process is spawned.
            arguments.insert(arguments.begin(), program);
            std::vector<char*> argv;
            for (std::string& argument : arguments) argv.push_back(argument.data());
            argv.push_back(nullptr);
            // The child gets the environment of the test itself, not the XDG_DATA_HOME that Run
            // sets.
            EXPECT_EQ(
                posix_spawn(&_process, program.c_str(), &files, &attributes, argv.data(), environ),
                0);
            posix_spawn_file_actions_destroy(&files);
            posix_spawnattr_destroy(&attributes);
            // The test gives up the child's ends, or a read from the output would wait for ever
            // after the child has ended. Both ends of the log pipe go, so a child that logs into
            // it finds no reader.
            for (const int end : {input[0], output[1], log[0], log[1]}) close(end);
            _input = fdopen(input[1], "w");
            _output = fdopen(output[0], "r");
        }
        ~Drive() {
            // Only a process that hasn't been waited for is killed. The check matters, since kill
            // with process 0 would reach the test's whole process group.
            if (_process) Signal(SIGKILL);
            std::fclose(_input);
            // StopReading has closed the stream already and left null, which fclose can't take.
            if (_output) std::fclose(_output);
        }

        /// Gives one command without waiting for its answer.
        void Send(std::string_view command) {
            fmt::print(_input, "{}\n", command);
            // The stream is buffered, so without this the command could stay in the test while the
            // driver waits for it.
            std::fflush(_input);
        }
        /// Gives one command and waits for its answer.
        std::string Ask(std::string_view command) {
            Send(command);
            // This takes the next line, whichever command it answers, so an Ask after a Send would
            // get the answer to the Send. The line keeps its newline. When the driver has ended,
            // the result is an empty string.
            char line[1 << 16] = {};
            return std::fgets(line, sizeof line, _output) ? line : "";
        }
        /// Waits for the process to end: gives its exit status, or -1 when it was killed, as it
        /// is after a minute, which only one that hangs takes.
        int Wait() {
            int status = 0;
            // 600 rounds of 100 ms make the minute. After the kill the loop goes on until waitpid
            // has collected the process, so no zombie is left.
            for (int tenth = 0; waitpid(_process, &status, WNOHANG) == 0; ++tenth) {
                if (tenth == 600) kill(_process, SIGKILL);
                std::this_thread::sleep_for(std::chrono::milliseconds(100));
            }
            // Once collected, the number may be given to another process, so the destructor must
            // not signal it any more.
            _process = 0;
            return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
        }
        /// From now on, nobody reads its answers.
        void StopReading() { std::fclose(std::exchange(_output, nullptr)); }
        // The result tells how the process took the signal: its own status if it caught it and
        // ended in order, or -1 if the signal killed it.
        int Signal(int signal) {
            kill(_process, signal);
            return Wait();
        }

    private:
        pid_t _process = 0;
        std::FILE* _input = nullptr;
        std::FILE* _output = nullptr;
    };

    /// Every file and folder below the folder, and when each was last changed.
    static std::map<std::string, std::filesystem::file_time_type> Listing(
        const std::filesystem::path& folder) {
        // The iterator doesn't give the folder itself, so it is added by hand. Its time changes
        // even when a file is made in it and removed again.
        std::map<std::string, std::filesystem::file_time_type> listing{
            {".", std::filesystem::last_write_time(folder)}};
        for (const auto& entry : std::filesystem::recursive_directory_iterator(folder))
            listing[entry.path().string()] = entry.last_write_time();
        return listing;
    }

    /// The save record that the game finds in the folder.
    static UserData RecordIn(const std::filesystem::path& folder) {
        // This opens the game on the folder, so any other process that uses it has to end first.
        // The record is copied out before the driver closes.
        const Driver game({.Scene = "Test/Empty", .DataFolder = folder});
        return *Main::Instance()->UserData;
    }

    TemporaryFolder _folder;
};

TEST_F(CommandLineTest, WhatCannotOpenSaysWhyInOneLineAndFails) {
    std::filesystem::create_directories(_folder.Path() / "extra/Scene");
    Files::Write(
        _folder.Path() / "extra/Scene/Bad.json",
        R"({"objects":[{"name":"A","components":[{"$type":"Image","sprite":"Art/No"}]}]})");
    // A picture that every screen shows, of which only the header is read before it is decoded.
    const auto cover = [&](const char* folder, std::uint32_t side) {
        using namespace std::string_literals;
        const std::filesystem::path file = _folder.Path() / folder / "Texture/Art/Transition";
        std::filesystem::create_directories(file);
        // The suffix makes a string with its full length; as a plain literal, the text would end
        // at its first zero byte.
        std::string header = "\x89PNG\r\n\x1a\n\0\0\0\x0dIHDR"s;
        // The two rounds write the width and the height, each with its highest byte first: 16000
        // becomes 00 00 3E 80.
        for (int round = 0; round < 2; ++round) {
            for (int shift = 24; shift >= 0; shift -= 8) header += static_cast<char>(side >> shift);
        }
        Files::Write(file / "cover.png", header + "\x08\x06\0\0\0"s);
    };
    // Two sides exceed the 4096 pixels that are allowed, and must be refused from the header, as
    // no picture data follows it. A side of 0 is no valid PNG at all.
    cover("huge", 16000);
    cover("vast", 30000);
    cover("none", 0);
    // The driver that is copied into the test's folder has no content beside it, which is what its
    // message must say. The cases with an SPDLOG_LEVEL keep lesser log lines out of the output,
    // where one line is expected.
    const std::pair<const char*, const char*> cases[] = {
        {"kovra --frobnicate", "--frobnicate (try --help)"},
        {"kovra --battle-link 70000", "--battle-link"},
        {"env -u DISPLAY -u WAYLAND_DISPLAY -u SDL_VIDEODRIVER kovra", "display"},
        {"cp \"$(which kovra-drive)\" . && ./kovra-drive", "content is missing: run scripts/build"},
        {"kovra-drive --scene Nowhere", "There is no scene \"Nowhere\". Choose one of: "},
        {"kovra-drive --settings none.json", "Can't read none.json"},
        {"kovra-drive --size big", "expected WxH"},
        {"kovra-drive --add-content extra --scene Bad",
         "Scene/Bad: A (Image): sprite: there is no resource \"Art/No\""},
        {"SPDLOG_LEVEL=warn kovra-drive --add-content none",
         "none/Texture/Art/Transition/cover.png is not a PNG"},
        {"SPDLOG_LEVEL=warn kovra-drive --add-content huge",
         "huge/Texture/Art/Transition/cover.png is a picture of 16000 x 16000 pixels, but a side "
         "may have 4096 at most"},
        {"SPDLOG_LEVEL=warn SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=dummy kovra --add-content "
         "vast",
         "vast/Texture/Art/Transition/cover.png is a picture of 30000 x 30000 pixels"},
    };
    for (const auto& [command, message] : cases) {
        // The empty input ends a driver that opens after all, so a missing refusal shows as a
        // wrong status and not as a hang.
        const Outcome outcome = Run(fmt::format("{} </dev/null", command));
        EXPECT_NE(outcome.Status, 0) << command;
        EXPECT_THAT(outcome.Lines, ElementsAre(HasSubstr(message))) << command;
    }
}

TEST_F(CommandLineTest, WhatIsGivenIsTakenAsItIsMeantOrRefusedByName) {
    Files::Write(_folder.Path() / "typo.json", R"({"RandomSed":1,"RandomSeed":2})");
    Files::Write(_folder.Path() / "codes.json", R"({"KeyCode":"another phrase"})");
    Files::Write(_folder.Path() / "stage.json", R"({"Width":2,"Height":1,"HoleTypes":[0]})");
    Files::Write(_folder.Path() / "seed.json", R"({"RandomSeed":"abc"})");
    // In the raw string the escapes are left to the JSON parser, which makes a real zero, escape
    // and newline of them. The message must spell them out again, or it would break its line and
    // act on the terminal.
    Files::Write(_folder.Path() / "controls.json", R"({"RandomSeed":"1\u0000\u001b[2J\n"})");
    // The first case gives a relative XDG_DATA_HOME, which must be passed over for HOME; the
    // game's own error is dropped, and `ls` shows the folder that was made all the same. The long
    // file is one byte over the limit. The pipe gets its content a second late, so the driver has
    // to wait for it, and can't learn its size beforehand. An argument that is refused gives 2,
    // settings or a stage that are refused give 1, and a mere warning leaves 0.
    const struct {
        const char* Command;
        int Status;
        const char* Line;
    } cases[] = {
        {"mkdir away && cd away && HOME=\"$PWD/..\" XDG_DATA_HOME=here SDL_VIDEODRIVER=offscreen "
         "SDL_AUDIODRIVER=dummy kovra --scene Nowhere 2>/dev/null; ls ../.local/share",
         0, "kovra"},
        {"kovra-drive --settings typo.json", 0,
         R"(typo.json: "RandomSed" names no setting, and is ignored)"},
        {"kovra-drive --add-content nowhere", 2,
         "--add-content: Directory does not exist: nowhere"},
        {"kovra-drive --settings codes.json", 1, "the settings KeyCode and SaltCode"},
        {"head -c 1048577 /dev/zero >long.json && kovra-drive --settings long.json", 1,
         "long.json: it is longer than the 1048576 bytes that it can be"},
        {"mkfifo pipe && { sleep 1 && cat typo.json >pipe & } && kovra-drive --settings pipe", 0,
         R"(pipe: "RandomSed" names no setting, and is ignored)"},
        {"kovra-drive --settings seed.json", 1,
         R"(seed.json: the setting RandomSeed must be a whole number, not "abc")"},
        {"kovra-drive --settings controls.json", 1,
         R"(controls.json: the setting RandomSeed must be a whole number, not "1\x00\x1b[2J\n")"},
        {"kovra-drive --scene SinglePlay --stage stage.json", 1,
         "Stage: HoleTypes has 1 entry, but a 2 x 1 board needs 2"},
    };
    for (const auto& [command, status, line] : cases) {
        // The redirection holds for the whole command, so a driver that starts in spite of a
        // warning meets the end of its input and leaves with 0.
        const Outcome outcome =
            Run(fmt::format("exec </dev/null; export SPDLOG_LEVEL=warn; {}", command));
        EXPECT_EQ(outcome.Status, status) << command;
        EXPECT_THAT(outcome.Lines, ElementsAre(HasSubstr(line))) << command;
    }
}

TEST_F(CommandLineTest, AScreenThatFailsToLoadEndsTheGameAndSaysWhy) {
    std::filesystem::create_directories(_folder.Path() / "extra/Scene");
    // The added file bears the name of the title scene, so it is the game's own first screen that
    // fails, after the options have been accepted.
    Files::Write(
        _folder.Path() / "extra/Scene/StandAloneTitle.json",
        R"({"objects":[{"name":"A","components":[{"$type":"Image","sprite":"Art/No"}]}]})");
    // With the log off, the one line has to be printed apart from it. A game that ran on would be
    // stopped by timeout, whose status is 124 and not 1.
    const Outcome outcome =
        Run("exec </dev/null; export SPDLOG_LEVEL=off SDL_VIDEODRIVER=offscreen "
            "SDL_AUDIODRIVER=dummy; timeout 30 kovra --add-content extra");
    EXPECT_EQ(outcome.Status, 1);
    EXPECT_THAT(outcome.Lines, ElementsAre("kovra: Loading StandAloneTitle failed: "
                                           "Scene/StandAloneTitle: A (Image): sprite: there is "
                                           "no resource \"Art/No\""));
}

// Else the data folder would move with the current one, and the progress seem lost.
TEST(DataFolder, OnlyAnAbsoluteFolderOfTheEnvironmentIsTakenAndElseTheUsersOwn) {
    // The account's entry gives the home folder that must be used when HOME is missing, empty or
    // relative.
    const passwd* user = getpwuid(getuid());
    ASSERT_NE(user, nullptr);
    const std::string own = fmt::format("{}/.local/share/kovra", user->pw_dir);
    // Keeps both variables and puts them back when the test is left, also by a failed assertion. A
    // variable that wasn't set is removed again instead of being set to an empty text.
    struct Saved {
        static std::optional<std::string> Get(const char* name) {
            const char* value = std::getenv(name);
            return value ? std::optional<std::string>(value) : std::nullopt;
        }
        std::optional<std::string> Home = Get("HOME");
        std::optional<std::string> Data = Get("XDG_DATA_HOME");
        ~Saved() {
            for (const auto& [name, value] : {std::pair("HOME", Home), {"XDG_DATA_HOME", Data}}) {
                value ? setenv(name, value->c_str(), 1) : unsetenv(name);
            }
        }
    } saved;
    // A relative XDG_DATA_HOME counts as none: with HOME as /home/a, "data" gives the same folder
    // as no value at all.
    const std::tuple<const char*, const char*, std::string> cases[] = {
        {"/home/a", nullptr, "/home/a/.local/share/kovra"},
        {"/home/a", "/data", "/data/kovra"},
        {"/home/a", "data", "/home/a/.local/share/kovra"},
        {"home", nullptr, own},
        {"home", "data", own},
        {"", nullptr, own},
        {nullptr, nullptr, own},
    };
    for (const auto& [home, data, folder] : cases) {
        home ? setenv("HOME", home, 1) : unsetenv("HOME");
        data ? setenv("XDG_DATA_HOME", data, 1) : unsetenv("XDG_DATA_HOME");
        EXPECT_EQ(LaunchOptions().ForHost().DataFolder, folder)
            << (home ? home : "no HOME") << ", " << (data ? data : "no XDG_DATA_HOME");
    }
}

TEST_F(CommandLineTest, TheDriverAnswersEveryLineUntilItQuits) {
    // Eight commands get seven answers, since nothing is read after quit. Four of them are
    // refused, yet the state still reports no errors: a bad command is not an error of the game.
    const Outcome outcome = Run(
        "printf 'step 2\\ntap 5\\npress Nothing\\nshot a.png\\njump\\nstate\\nquit\\nstate\\n' | "
        "kovra-drive --scene Test/Empty 2>/dev/null");
    const auto isRefusal = StartsWith(R"({"ok":false,"error":")");
    EXPECT_EQ(outcome.Status, 0);
    EXPECT_THAT(
        outcome.Lines,
        ElementsAre(
            R"({"ok":true})", isRefusal, isRefusal, isRefusal, isRefusal,
            R"({"ok":true,"scene":"Test/Empty","busy":false,"errors":0,"life":5,"game":null})",
            R"({"ok":true})"));
}

TEST_F(CommandLineTest, ASecondCopyOnTheSameDataFolderIsRefusedAndTouchesNothing) {
    const std::filesystem::path data = _folder.Path() / "data";
    Drive first({"--scene", "Test/Empty", "--data-dir", data.string()});
    // The answer shows that the first copy is up and holds the folder before its listing is taken.
    ASSERT_EQ(first.Ask("step 1"), "{\"ok\":true}\n");
    const auto before = Listing(data);

    // The game would run on until it is closed, were it not refused, and it would say that it
    // has no display, were the window to open first.
    for (const char* program : {"kovra-drive", "SDL_VIDEODRIVER=none timeout 30 kovra"}) {
        // The same folder is named by a relative path here and by a full one above, and must be
        // recognized as one.
        const Outcome outcome =
            Run(fmt::format("exec </dev/null; SDL_AUDIODRIVER=dummy {} --data-dir data", program));
        EXPECT_EQ(outcome.Status, 1) << program;
        EXPECT_THAT(outcome.Lines,
                    ElementsAre(HasSubstr("data is in use by another copy of the game")))
            << program;
        EXPECT_EQ(Listing(data), before) << program;
    }

    first.Ask("quit");
    EXPECT_EQ(first.Wait(), 0);
    // Once the first copy has ended, the folder must be free for the next one.
    const Outcome after = Run("echo quit | kovra-drive --data-dir data 2>/dev/null");
    EXPECT_EQ(after.Status, 0);
    EXPECT_THAT(after.Lines, ElementsAre(R"({"ok":true})"));
}

TEST_F(CommandLineTest, AFolderThatCanBeWrittenButNotListedIsKeptToOneCopyAsWell) {
    const std::filesystem::path data = _folder.Path() / "data";
    std::filesystem::create_directory(data);
    // These permissions let files be made and opened by name, but not the folder be read.
    std::filesystem::permissions(data, std::filesystem::perms(0333));
    const DriverOptions options{.Scene = "Test/Empty", .DataFolder = data};
    // The driver has to outlive the scope in which it is opened, and is closed by hand below.
    std::optional<Driver> unlisted;
    {
        const WithoutOverride unprivileged;
        unlisted.emplace(options);
    }
    // Root may list the folder, and locks it.
    const Outcome refused = Run("exec </dev/null; kovra-drive --data-dir data");
    EXPECT_EQ(refused.Status, 1);
    EXPECT_THAT(refused.Lines, ElementsAre(HasSubstr("data is in use by another copy")));
    // The first half is over and the folder free. Now the sides change: the copy that can list the
    // folder holds it, and the one that can't must be refused.
    unlisted.reset();

    Drive first({"--scene", "Test/Empty", "--data-dir", data.string()});
    ASSERT_EQ(first.Ask("step 1"), "{\"ok\":true}\n");
    {
        const WithoutOverride unprivileged;
        EXPECT_THAT([&] { unlisted.emplace(options); },
                    ThrowsWith(data.string() + " is in use by another copy"));
    }
    first.Ask("quit");
    EXPECT_EQ(first.Wait(), 0);
}

TEST_F(CommandLineTest, AFolderThatCantItselfBeLockedIsKeptToOneCopyByItsLockFile) {
    const std::filesystem::path data = _folder.Path() / "data";
    std::filesystem::create_directory(data);
    std::optional<Driver> first;
    {
        // As on NFS, where an exclusive lock needs a file open for writing, which a folder can't
        // be.
        const Tracer failing(
            {"-o", "/dev/null", "-P", data, "-e", "trace=flock", "-e", "inject=flock:error=EBADF"});
        // Tracing may be forbidden where the test runs, and then the failure can't be brought
        // about.
        if (!failing.IsTraced()) GTEST_SKIP() << "strace can't trace this process";
        const Log::Capture logged;
        first.emplace(DriverOptions{.Scene = "Test/Empty", .DataFolder = data});
        // The lock file holds it, so no word may say that nothing does.
        EXPECT_FALSE(logged.Contains("Can't lock"));
    }
    const Outcome refused = Run("exec </dev/null; kovra-drive --data-dir data");
    EXPECT_EQ(refused.Status, 1);
    EXPECT_THAT(refused.Lines, ElementsAre(HasSubstr("data is in use by another copy")));
}

TEST_F(CommandLineTest, EachSignalThatEndsTheDriverAtTheContinueOfferRecordsTheGameOnce) {
    const std::filesystem::path stage = _folder.Path() / "stage.json";
    // Fewer cells than the lowest game-over line: the game is lost in its first frame.
    Files::Write(stage, R"({"Width":4,"Height":4,"InitHoleCount":0})");
    const std::pair<int, const char*> signals[] = {
        {SIGHUP, "HUP"}, {SIGINT, "INT"}, {SIGTERM, "TERM"}};
    for (const auto& [signal, name] : signals) {
        SCOPED_TRACE(name);
        const std::filesystem::path data = _folder.Path() / name;
        Drive drive(
            {"--scene", "EndlessPlay", "--stage", stage.string(), "--data-dir", data.string()});
        // The frames carry the lost game on to its continue offer, which the button in the next
        // answer confirms.
        drive.Ask("step 300");
        ASSERT_THAT(drive.Ask("controls"), HasSubstr("ContinueButton"));
        // The signal comes while a command runs that would outlast any grace that a system gives
        // before it kills.
        drive.Send("step 100000000");
        // The pause lets the driver take up the command, so that the signal meets it at work and
        // not between two commands.
        std::this_thread::sleep_for(std::chrono::milliseconds(200));
        // A status of 0 means that the driver caught the signal and closed in order; had the
        // signal killed it, this would be -1. The process is gone by now, so the record can be
        // read.
        EXPECT_EQ(drive.Signal(signal), 0);

        const EndlessModePlayData played = RecordIn(data).EndlessModePlayData;
        // The game must be counted once, with its offer as declined, although it ended by a signal
        // and not by a choice.
        EXPECT_EQ(played.PlayCount, 1);
        EXPECT_EQ(played.NotGameContinueCount, 1);
        EXPECT_EQ(played.GameContinueCount, 0);
    }
}

TEST_F(CommandLineTest, ASignalEndsACommandThatWaitsForTheGame) {
    Drive drive({"--data-dir", (_folder.Path() / "data").string()});
    // Each command is answered before the next is given, so endless play is running when the bot
    // is sent.
    for (const char* command : {"await StartButton", "scene EndlessPlay", "step 60"})
        ASSERT_THAT(drive.Ask(command), StartsWith(R"({"ok":true)")) << command;
    // No frame runs after the quit is asked for, so the bot would wait for ever for the frame
    // that ends its play.
    drive.Send("bot 40000");
    // Half a second lets the bot get under way before the signal comes.
    std::this_thread::sleep_for(std::chrono::milliseconds(500));
    // A driver that still waited for the bot would be killed after a minute, and give -1.
    EXPECT_EQ(drive.Signal(SIGTERM), 0);
}

TEST_F(CommandLineTest, ALogOrAnAnswerThatNobodyReadsEndsTheDriverOnlyAsTheEndOfInputDoes) {
    const std::filesystem::path stage = _folder.Path() / "stage.json";
    Files::Write(stage, R"({"Width":4,"Height":4,"InitHoleCount":0})");
    // The error has no reader either, but the driver must still end with its own status instead of
    // being killed by SIGPIPE.
    EXPECT_EQ(Drive({"--scene", "Nowhere"}, false).Wait(), 1) << "an error that nobody reads";
    for (const bool isLogRead : {false, true}) {
        SCOPED_TRACE(isLogRead ? "the answers go unread" : "the log goes unread");
        // Each round has a data folder of its own, so the play counted below can only come from
        // that round.
        const std::filesystem::path data = _folder.Path() / (isLogRead ? "answers" : "log");
        Drive drive(
            {"--scene", "EndlessPlay", "--stage", stage.string(), "--data-dir", data.string()},
            isLogRead);
        // The game is lost in its first frame, which logs it.
        drive.Ask("step 300");
        ASSERT_THAT(drive.Ask("controls"), HasSubstr("ContinueButton"));
        // In one round the driver can't deliver the answer to `state` and must take that as the
        // end of its input, without a quit. In the other it is told to quit, after its log has
        // gone unread from the start.
        if (isLogRead) {
            drive.StopReading();
            drive.Send("state");
        } else {
            drive.Send("quit");
        }
        // Neither way of ending may show as a failure, and in both the lost game must still be
        // recorded.
        EXPECT_EQ(drive.Wait(), 0);

        const EndlessModePlayData played = RecordIn(data).EndlessModePlayData;
        EXPECT_EQ(played.PlayCount, 1);
        EXPECT_EQ(played.NotGameContinueCount, 1);
    }
}

}  // namespace
}  // namespace Kovra
