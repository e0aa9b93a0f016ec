#include <pwd.h>
#include <sys/wait.h>

#include "app/LaunchOptions.h"
#include "engine/services/Files.h"
#include "support/EngineTest.h"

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
        const std::string line = fmt::format(
            "cd '{}' && export PATH='{}':\"$PATH\" XDG_DATA_HOME=\"$PWD\" && ({}) >output 2>&1",
            _folder.Path().string(), Files::ExecutableFolder().string(), command);
        Outcome outcome{WEXITSTATUS(std::system(line.c_str()))};
        std::istringstream output(Files::Read(_folder.Path() / "output"));
        for (std::string text; std::getline(output, text);) outcome.Lines.push_back(text);
        return outcome;
    }

    TemporaryFolder _folder;
};

TEST_F(CommandLineTest, WhatCannotOpenSaysWhyInOneLineAndFails) {
    std::filesystem::create_directories(_folder.Path() / "extra/Scene");
    Files::Write(
        _folder.Path() / "extra/Scene/Bad.json",
        R"({"objects":[{"name":"A","components":[{"$type":"Image","sprite":"Art/No"}]}]})");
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
    };
    for (const auto& [command, message] : cases) {
        const Outcome outcome = Run(fmt::format("{} </dev/null", command));
        EXPECT_NE(outcome.Status, 0) << command;
        EXPECT_THAT(outcome.Lines, ElementsAre(HasSubstr(message))) << command;
    }
}

TEST_F(CommandLineTest, WhatIsGivenIsTakenAsItIsMeantOrRefusedByName) {
    Files::Write(_folder.Path() / "typo.json", R"({"RandomSed":1,"RandomSeed":2})");
    Files::Write(_folder.Path() / "codes.json", R"({"KeyCode":"another phrase"})");
    Files::Write(_folder.Path() / "stage.json", R"({"Width":2,"Height":1,"HoleTypes":[0]})");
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
        {"kovra-drive --scene SinglePlay --stage stage.json", 1,
         "Stage: HoleTypes has 1 entry, but a 2 x 1 board needs 2"},
    };
    for (const auto& [command, status, line] : cases) {
        const Outcome outcome =
            Run(fmt::format("exec </dev/null; export SPDLOG_LEVEL=warn; {}", command));
        EXPECT_EQ(outcome.Status, status) << command;
        EXPECT_THAT(outcome.Lines, ElementsAre(HasSubstr(line))) << command;
    }
}

TEST_F(CommandLineTest, AScreenThatFailsToLoadEndsTheGameAndSaysWhy) {
    std::filesystem::create_directories(_folder.Path() / "extra/Scene");
    Files::Write(
        _folder.Path() / "extra/Scene/StandAloneTitle.json",
        R"({"objects":[{"name":"A","components":[{"$type":"Image","sprite":"Art/No"}]}]})");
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
    const passwd* user = getpwuid(getuid());
    ASSERT_NE(user, nullptr);
    const std::string own = fmt::format("{}/.local/share/kovra", user->pw_dir);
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

}  // namespace
}  // namespace Kovra
