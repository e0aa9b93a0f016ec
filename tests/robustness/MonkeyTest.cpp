/*
 * Plays the game's scenes at random and then checks that a player can still find the way back to
 * the title or the editor. Each round picks its scene by seed, lets Monkey play, and backs out
 * until home is in sight. Meanwhile the editors' port leads to a local server that hangs up.
 */
#include "foundation/tables/LoadSceneDataManager.h"
#include "robustness/SeededTest.h"
#include "support/FileServer.h"
#include "support/Monkey.h"
#include "tools/editors/BaseStageEditor.h"

namespace Kovra {
namespace {

using Debug::StageEditor::BaseStageEditor;

class MonkeyTest : public SeededTest {
protected:
    MonkeyTest() : _usualPort(std::exchange(BaseStageEditor::tcpServerPort, _server.Port())) {
        _server.SetManner(FileServer::Manner::HangsUp);
    }
    ~MonkeyTest() override { BaseStageEditor::tcpServerPort = _usualPort; }

    static std::vector<std::string> AllScenes() {
        const Driver game({.Scene = "Test/Empty"});
        return LoadSceneDataManager().GetIDs();
    }

private:
    // Declared ahead of _usualPort, as the initialiser of that member already asks the server for
    // its port.
    FileServer _server;
    int _usualPort;
};

TEST_F(MonkeyTest, NoScreenBreaksOrTrapsThePlayer) {
    const std::vector<std::string> scenes = AllScenes();
    ForEachSeed(scenes.size(), [&](std::uint32_t seed) {
        // A usual run meets each scene once; a soak wraps around, so with 30 scenes seed 130 takes
        // number 10.
        const std::string& scene = scenes[seed % scenes.size()];
        const bool isEditor = scene.ends_with("Editor");
        // The stage shelves open their stages in the editors, which lead nowhere else.
        const bool reachesEditor = isEditor || scene == "DebugStageLoad";
        // The list outlives a round, so an editor's allowances would carry over to the next scene.
        ExpectedErrors.clear();
        if (reachesEditor)
            ExpectedErrors = {"Can't load: no file is chosen", "Can't save", "Can't overwrite",
                              "\" is not a", "but must be from"};

        Driver& game = Open({.Scene = scene, .Seed = seed});
        Monkey monkey(game, seed);
        monkey.Play(IsSoak() ? 5000 : 400);

        const auto isHome = [&] {
            const bool isTitle =
                game.Scene() == "StandAloneTitle" && game.FindControl("OptionsButton");
            const bool isInEditor = game.FindControl("SaveButton").has_value();
            return isEditor ? isInEditor : isTitle || (reachesEditor && isInEditor);
        };
        EXPECT_TRUE(monkey.BackOutUntil(isHome, 20'000))
            << seed << " is caught in " << game.Scene();
    });
}

}  // namespace
}  // namespace Kovra
