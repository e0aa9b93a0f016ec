/*
 * Drives the debug scenes as a user would, by pressing named controls and reading the labels. The
 * fixture points the editors at a file server of its own for the length of a test and opens a
 * scene in a fresh game. The tests walk from the stage shelves to an editor or to play and back,
 * compare what arrives with the shipped stage files, and follow the opponent's finger on the
 * versus test screen.
 */
#include "actors/players/ActorPlayer.h"
#include "actors/players/IActorController.h"
#include "board/game/CurrentGame.h"
#include "board/input/IGamePad.h"
#include "drive/Driver.h"
#include "drive/GameView.h"
#include "engine/core/World.h"
#include "engine/render/Camera.h"
#include "engine/ui/graphics/Text.h"
#include "foundation/cameras/MainCamera.h"
#include "foundation/stages/MultiPlayStageData.h"
#include "foundation/stages/SinglePlayStageData.h"
#include "foundation/storage/LocalStorage.h"
#include "support/EngineTest.h"
#include "support/FileServer.h"
#include "support/Hand.h"
#include "tools/editors/BaseStageEditor.h"
#include "tools/editors/MultiPlayStageEditor.h"
#include "tools/editors/SinglePlayStageEditor.h"

namespace Kovra {
namespace {

using Debug::StageEditor::BaseStageEditor;
using testing::HasSubstr;

class DebugScreensTest : public LoggedTest {
protected:
    // `_server` is declared before `_usualPort`, so its port is known when the two are exchanged.
    // The port is static and shared with other tests, so it has to be put back.
    DebugScreensTest()
        : _usualPort(std::exchange(BaseStageEditor::tcpServerPort, _server.Port())) {}
    ~DebugScreensTest() override {
        Game.reset();  // before the file server that its editors were pointed at
        BaseStageEditor::tcpServerPort = _usualPort;
    }

    void Open(const std::string& scene) {
        // A second call ends the running game and starts another, which lets one test open several
        // scenes.
        Game.emplace(DriverOptions{.Scene = scene, .Seed = 1});
        Game->Step(2);
    }

    static std::string Property() {
        return World::FindObject("Property")->GetComponent<Text>()->Value;
    }

    // Declared before `_server`, so without the explicit reset it would be destroyed after it.
    std::optional<Driver> Game;

private:
    FileServer _server;
    int _usualPort;
};

TEST_F(DebugScreensTest, TheStageShelvesTellEachStageAndHandItToItsEditorOrItsPlay) {
    Open("DebugStageLoad");
    EXPECT_EQ(Property(), "ステージ数 \n1/12\n\n説明 \nFirst Patch");
    Game->Press("PrevButton");
    EXPECT_THAT(Property(), HasSubstr("First Patch")) << "the first stays";

    // A sky stage shares its number with a ground stage, and is told apart all the same.
    Game->Press("SkyButton");
    Game->Press("NextButton");
    EXPECT_EQ(Property(), "ステージ数 \n2/4\n\n説明 \nTwo Shores");
    Game->Press("EditButton");
    Game->WaitForScene("MultiPlayStageEditor");
    // The editor is asked for the stage that it would save, and that must match the shipped file:
    // a stage mixed up with its ground namesake would have other tiles.
    const auto shipped =
        LocalStorage::LoadLocalAsset<MultiPlayStageData>("Data/Stage/Sky/TwoShores");
    EXPECT_EQ(World::FindFirst<Debug::StageEditor::MultiPlayStageEditor>()
                  ->CreateStageSaveData()
                  .TilePlayerTypes,
              shipped.TilePlayerTypes);

    // An editor closes back to the shelves that opened it.
    Game->PressWhenReady("CloseButton");
    Game->WaitForScene("DebugStageLoad");
    // The shelves are back on ground, where the second stage is the one compared below.
    Game->Press("NextButton");
    Game->Press("EditButton");
    Game->WaitForScene("SinglePlayStageEditor");
    const auto ground =
        LocalStorage::LoadLocalAsset<SinglePlayStageData>("Data/Stage/Ground/FourWinds");
    EXPECT_EQ(World::FindFirst<Debug::StageEditor::SinglePlayStageEditor>()
                  ->CreateStageSaveData()
                  .HoleTypes,
              ground.HoleTypes);

    Game->PressWhenReady("CloseButton");
    Game->WaitForScene("DebugStageLoad");
    Game->Press("TourButton");
    // Nine presses are more than five stages need, so the last ones push against the end of the
    // shelf.
    for (int i = 0; i < 9; ++i) Game->Press("NextButton");
    EXPECT_EQ(Property(), "ステージ数 \n5/5\n\n説明 \nShowdown") << "the last stays";
    Game->Press("PlayButton");
    Game->WaitForScene("MultiPlay");
    Hand(*Game).WaitForStart();
    // The width on the board shows that the chosen stage is the one being played.
    const auto showdown =
        LocalStorage::LoadLocalAsset<MultiPlayStageData>("Data/Stage/Tour/Showdown");
    EXPECT_EQ(GameView::Read()->Width, showdown.Width);
    EXPECT_EQ(Game->ErrorCount(), 0);
}

// Walks each shelf to its end. What follows the first blank of the header is its count, such as
// "1/12", and the description must have the same count on a line of its own.
TEST_F(DebugScreensTest, TheShelfAndTheStageCountTheirStagesAlike) {
    Open("DebugStageLoad");
    for (const char* shelf : {"GroundButton", "SkyButton", "TourButton"}) {
        Game->Press(shelf);
        for (std::string last;;) {
            const std::string header = World::FindObject("Shelf")->GetComponent<Text>()->Value;
            // At the last stage the button changes nothing more, so an unchanged header ends the
            // walk.
            if (header == last) break;
            const std::string count = header.substr(header.find(' ') + 1);
            EXPECT_THAT(Property(), HasSubstr("\n" + count + "\n")) << header;
            last = header;
            Game->Press("NextButton");
        }
    }
}

TEST_F(DebugScreensTest, AnEditorOpenedByNameClosesToTheStageShelves) {
    for (const char* editor :
         {"SinglePlayStageEditor", "MultiPlayStageEditor", "EndlessPlayStageEditor"}) {
        Open(editor);
        Game->PressWhenReady("CloseButton");
        Game->WaitForScene("DebugStageLoad");
        // EDIT leading to the single editor shows that the shelves came up in their usual state,
        // on the ground shelf.
        Game->Press("EditButton");
        Game->WaitForScene("SinglePlayStageEditor");
    }
    EXPECT_EQ(Game->ErrorCount(), 0);
}

TEST_F(DebugScreensTest, TheVersusTestScreenRingsTheOpponentsFinger) {
    Open("MultiPlayTest");
    Hand(*Game).WaitForStart();
    const IGamePad& pad = *CurrentGame::User(PlayerType::Other)->OwnerController->GamePad();
    // A pad that is not touched reports a zero position, so this waits for the opponent's first
    // touch.
    ASSERT_TRUE(Game->StepUntil([&] { return pad.TouchScreenPosition() != Vector3(0); }));
    // Gives the ring a frame to move to the finger.
    Game->Step();

    const Vector3 ring = World::FindObject("OpponentTouch")->Position();
    // The pad speaks in screen points and the ring lies in the world, so the point goes through
    // the main camera before the two are compared.
    const Vector2 finger = MainCamera().ScreenToWorldPoint(pad.TouchScreenPosition());
    EXPECT_NEAR(ring.x, finger.x, 0.01);
    EXPECT_NEAR(ring.y, finger.y, 0.01);
    EXPECT_EQ(ring.z, -80);
}

}  // namespace
}  // namespace Kovra
