/*
 * Works the three stage editors through their controls and checks what reaches the disk, the file
 * server, the message line and the log. A stage is stored as a pair: the stage itself and a twin,
 * "<name>.debug.json", with the editor's other settings. The fixture owns a data folder, a file
 * server whose manners a test can spoil, and the running game, and most tests type, press, wait
 * for a message and then read the files. Logged errors have to be taken with `TakeErrors` where a
 * test provokes them. `Open` must come first, as the helpers use its folder and its game.
 */
#include <fstream>
#include <thread>

#include <fcntl.h>
#include <linux/fs.h>
#include <sys/ioctl.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <sys/un.h>
#include <unistd.h>

#include "board/cells/Tile.h"
#include "drive/Driver.h"
#include "drive/GameView.h"
#include "engine/core/World.h"
#include "engine/render/Camera.h"
#include "engine/services/Files.h"
#include "engine/ui/canvas/RectTransform.h"
#include "engine/ui/controls/Dropdown.h"
#include "engine/ui/graphics/Text.h"
#include "foundation/application/Main.h"
#include "foundation/link/DebugTcpFrame.h"
#include "foundation/scenes/SceneLoader.h"
#include "foundation/stages/MultiPlayStageData.h"
#include "foundation/stages/SinglePlayStageData.h"
#include "presentation/gauges/RateGaugeUI.h"
#include "support/EngineTest.h"
#include "support/FileServer.h"
#include "support/Tracer.h"
#include "support/WithoutOverride.h"
#include "tools/editors/BaseStageEditor.h"

namespace Kovra {
namespace {

using namespace Debug::StageEditor;
using Debug::IO::File;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using namespace std::string_literals;
namespace fs = std::filesystem;

/// Each editor's scene, and the folder that it saves into.
constexpr std::pair<const char*, const char*> Editors[] = {
    {"SinglePlayStageEditor", "Stage"},
    {"EndlessPlayStageEditor", "Endless"},
    {"MultiPlayStageEditor", "MultiStage"},
};

/// Works an editor as a designer does, on one data folder and one file server.
class StageEditorTest : public LoggedTest {
protected:
    // The texts of one saved pair: `Stage` from "<name>.json" and `Twin` from "<name>.debug.json".
    struct SavedPair {
        std::string Stage;
        std::string Twin;
    };

    // `Server` is declared before `_usualPort`, so it is listening by the time its port is swapped
    // in. The port is static: an editor opened later in the test finds this server, and the
    // destructor puts the usual one back for other tests.
    StageEditorTest() : _usualPort(std::exchange(BaseStageEditor::tcpServerPort, Server.Port())) {}
    ~StageEditorTest() override { BaseStageEditor::tcpServerPort = _usualPort; }

    /// Starts the game anew on that editor.
    void Open(const std::string& scene, const std::string& folder,
              std::shared_ptr<ScenePacket> packet = nullptr) {
        // Both are kept, as `LocalFile` and `Saved` build their paths from the folder and
        // `ExpectRoundTrips` opens the same editor again.
        _scene = scene;
        _folder = folder;
        DriverOptions options;
        options.Scene = scene;
        options.Seed = 1;
        options.DataFolder = DataFolder;
        Game.emplace(options);
        // The packet has to be in place before the first frame, in which the editor may look for a
        // stage handed over to it. Null stands for an editor opened on its own.
        Main::Instance()->SceneLoader->SetPrevScenePacket(std::move(packet));
        Game->Step(2);
    }
    void OpenSingle() { Open("SinglePlayStageEditor", "Stage"); }

    void Press(std::string_view name) { Game->PressWhenReady(name); }
    // Pressing the input gives it the keyboard. The text takes the place of what the field held,
    // which is why tests can type one value after another without clearing.
    void Type(std::string_view input, std::string text) {
        Press(input);
        Game->Type(std::move(text));
    }
    void Choose(std::string_view dropDown, std::string_view option) {
        Press(dropDown);
        Press(option);
    }
    std::string TextOf(std::string_view control) { return Game->FindControl(control).value().Text; }
    // Looks below the one editor in the scene, so a test must have an editor open. The value is
    // read as it stands, without stepping the game.
    static std::string Label(std::string_view name) {
        return World::FindFirst<BaseStageEditor>()
            ->Object()
            .Find(name)
            ->GetComponent<Text>()
            ->Value;
    }

    // Goes through the inputs and CREATE, so a size that the editor refuses fails here as it would
    // for a designer. The extra frame lets the new board settle before tiles are looked up.
    void MakeBoard(int width, int height) {
        Type("WdithInputField", std::to_string(width));
        Type("HeightInputField", std::to_string(height));
        Press("CreateButton");
        Game->Step();
    }
    // Tiles are numbered row by row from 0, so on a board 4 wide cell 4 starts the second row. The
    // camera's screen point is flipped in y to match the driver's pointer. `at` throws for a cell
    // that the board doesn't have.
    static Vector2 PositionOf(int cell) {
        const Vector3 world = World::FindAll<Tile>().at(cell)->Object().Position();
        return Driver::FlipY(Vector2(World::FindFirst<Camera>()->WorldToScreenPoint(world)));
    }
    // With no cells this just picks the tool, which tests use to switch to another gimmick layer
    // and see its inputs.
    void Paint(std::string_view tool, std::initializer_list<int> cells) {
        Choose("FillTypeDropDown", tool);
        for (const int cell : cells) Game->Tap(PositionOf(cell));
    }

    /// The files and folders under the local stage folder, with the files' bytes.
    std::map<std::string, std::string> LocalFiles() const {
        // Reads every file, so it suits folders of plain files; a named pipe in there would make
        // it wait. Comparing two such maps shows new, lost and changed files at once.
        std::map<std::string, std::string> files;
        for (const auto& entry : fs::recursive_directory_iterator(LocalFile(""))) {
            files[entry.path().lexically_relative(LocalFile(""))] =
                entry.is_directory() ? "(folder)" : Files::Read(entry.path());
        }
        return files;
    }
    /// Starts a request that the server leaves unanswered for five seconds.
    void PressUnanswered(std::string_view button) {
        // The server keeps this manner until the test sets another, so later requests go
        // unanswered too.
        Server.SetManner(FileServer::Manner::StaysSilent);
        Press(button);
    }
    // Wants the whole line to match, where `PressFor` is content with a part of it. The label is
    // read again each frame, so a message replaced within the same frame goes unseen.
    bool StepUntilMessage(const std::string& message) {
        return Game->StepUntil([&] { return Label("#Message") == message; });
    }

    /// Presses a button and waits for the message that it ends in.
    void PressFor(std::string_view button, const std::string& message) {
        // The words are sought in whatever line is shown. Where a second press ends in the same
        // words as the first, this can't tell the two apart, and a test has to count logged errors
        // instead. On a timeout the line that was shown is printed.
        Press(button);
        EXPECT_TRUE(Game->StepUntil([&] {
            return Label("#Message").find(message) != std::string::npos;
        })) << Label("#Message");
    }
    // Waits a fixed 60 frames for the replies. A test that expects LIST to end in a message uses
    // `PressFor` instead.
    void List() {
        Press("ListButton");
        Game->Step(60);
    }
    void Load(const std::string& file, const std::string& message = "Loaded") {
        List();
        Choose("StageFileListDropDown", file);
        PressFor("LoadButton", message);
    }

    // An empty name gives the folder itself with a trailing slash, which is why tests that need
    // its plain name take `parent_path()` of the result.
    fs::path LocalFile(const std::string& name) const {
        return DataFolder / "Local/Resources/Data" / _folder / name;
    }
    // The toggle is pressed again after the save, so the editor is back to saving locally for the
    // next call. The wait is for "/<name>.json", which the closing message contains wherever the
    // file goes.
    SavedPair Save(const std::string& name, bool toServer = false) {
        Type("SaveFileNameInputField", name);
        if (toServer) Press("SaveToServerToggle");
        PressFor("SaveButton", "/" + name + ".json");
        if (toServer) Press("SaveToServerToggle");
        return Saved(name, toServer);
    }
    // `File::ReadText` gives the text without the byte order mark that a local file begins with,
    // so it can be compared with the server's text. `Files::Read` would give the bytes as they
    // are.
    SavedPair Saved(const std::string& name, bool onServer) {
        const auto read = [&](const std::string& file) {
            return onServer ? Server.Read("./" + _folder + "/" + file)
                            : File::ReadText(LocalFile(file));
        };
        return {read(name + ".json"), read(name + ".debug.json")};
    }

    /// Saves locally and on the server. Then, for each, restarts, loads the pair, wipes it, has the
    /// editor write it again and expects it to be the same. Returns the local pair.
    SavedPair ExpectRoundTrips() {
        Press("ConnectButton");
        SavedPair local = Save("near"), remote = Save("far", true);
        // The twins are not compared with each other: each holds its own file name, "near" or
        // "far".
        EXPECT_EQ(local.Stage, remote.Stage);

        for (const bool onServer : {false, true}) {
            const std::string name = onServer ? "far" : "near";
            // A new game has none of the old editor's state, so whatever is written back must have
            // come from the files.
            Open(_scene, _folder);
            Press("ConnectButton");
            Load(name + ".json");
            for (const std::string& file : {name + ".json", name + ".debug.json"}) {
                // Emptied before OVERWRITE, so that the comparison can't pass on what was there
                // already. The pair has been loaded by now.
                onServer ? Server.Store("./" + _folder + "/" + file, "")
                         : Files::Write(LocalFile(file), "");
            }
            // The server toggle is off in both rounds. OVERWRITE goes to where the stage was
            // loaded from, so "far" must return to the server all the same.
            PressFor("OverwriteButton", "Saved");
            const SavedPair again = Saved(name, onServer);
            EXPECT_EQ(again.Stage, local.Stage);
            EXPECT_EQ(again.Twin, (onServer ? remote : local).Twin);
        }
        return local;
    }

    TemporaryFolder Data;
    fs::path DataFolder = Data.Path();
    FileServer Server;
    // Declared after the data folder and the server and so destroyed before them. A save that is
    // still waiting when the game ends can then reach both.
    std::optional<Driver> Game;

private:
    int _usualPort;
    std::string _scene;
    std::string _folder;
};

// Uses each painting tool on a board of 4 x 3, cells 0 to 11, and compares the saved text in full.
// The same pair then goes through a restart and is played.
TEST_F(StageEditorTest, APaintedSingleStageSurvivesARestartAndPlays) {
    OpenSingle();
    MakeBoard(4, 3);
    Type("PlayTime", "45.5");
    Type("GameClearOzonCount", "11");
    Type("GameOverOzonCount", "2");
    Choose("FillTypeDropDown", "HoleLevel1");
    // The drag gives cells 0 to 3 the first level, and the later tools build on that.
    Game->Drag(PositionOf(0), PositionOf(3));
    // Cell 1 gets level 3 and then level 2, and is saved as 3: a lower level painted over a higher
    // one doesn't lower it. Cell 4 had no hole and becomes 2.
    Paint("HoleLevel3", {1});
    Paint("HoleLevel2", {1, 4});
    // Four pieces are set and the one on cell 6 is taken off, which leaves 0, 3 and 5. Cell 3
    // loses its hole but keeps its piece, so the two are cleared apart from each other.
    Paint("UserPiece", {0, 3, 5, 6});
    Paint("ClearHole", {3});
    Paint("ClearUserPiece", {6});
    // Cells 10 and 11 both become empty, saved as -1. "None" then turns cell 10 back into a plain
    // 0.
    Paint("EmptyTile", {10, 11});
    Paint("None", {10});
    // Cells 8 and 9 are painted with the fill value that the editor starts with, saved as 0.5. The
    // 0.25 typed afterwards counts for cell 7 alone, so changing the input must not reach cells
    // painted before. Cell 9 is cleared again.
    Paint("GimmickLayer2", {8, 9});
    Choose("GimmickIDorTypeDropDown", "Leak");
    Type("GimmickFillValueInput", "0.25");
    Game->Tap(PositionOf(7));
    Paint("ClearGimmickLayer2", {9});
    // Of the two that are placed, the one on cell 6 is removed, and the list keeps the one on cell
    // 9.
    Choose("ZevirIDorTypeDropDown", "Puff");
    Paint("Zevir", {6, 9});
    Paint("ClearZevir", {6});
    Press("CombosTab");
    Type("TenComboAddExpInput", "3");
    Press("ControlTab");
    Press("IsEnableEndlessGameMode");
    Press("SoundsTab");
    Choose("BGMSoundDropDown", "Versus");
    Type("WdithInputField", "9");  // Typed, but never applied.

    const SavedPair saved = ExpectRoundTrips();
    EXPECT_EQ(saved.Stage,
              R"({"PlayTime":45.5,"GameClearOzonCount":11,"GameOverOzonCount":2,"Width":4,)"
              R"("Height":3,"HoleTypes":[1,3,1,0,2,0,0,0,0,0,0,-1],)"
              R"("PlayerTypes":[1,0,0,1,0,1,0,0,0,0,0,0],"ZevirData":[{"ID":"Puff","Index":9}],)"
              R"("GimmickData":[{"ID":"","Range":[]},{"ID":"Leak","Range":[{"Index":7,)"
              R"("Value":0.25},{"Index":8,"Value":0.5}]},{"ID":"","Range":[]}]})");
    // These settings are no part of the stage, so they have to be found in the twin.
    const auto twin = FromJson<DebugStageEditorData>(saved.Twin);
    EXPECT_EQ(twin.ComboExpParam.TenComboAddExp, 3);
    EXPECT_TRUE(twin.IsEnableEndlessGameMode);
    EXPECT_EQ(twin.BGMSoundFilePath, "Sound/trial/BGM/Versus");
    // The raw bytes on disk start with the UTF-8 byte order mark, which the comparison above, made
    // on decoded text, wouldn't show.
    EXPECT_TRUE(Files::Read(LocalFile("near.json")).starts_with("\xEF\xBB\xBF{"));

    DriverOptions play;
    play.Scene = "SinglePlay";
    play.StageFile = LocalFile("near.json");
    Game.emplace(play);
    // Waits until the view exists and its clock has passed 1, by which time the board and its
    // enemy are there to be counted.
    ASSERT_TRUE(Game->StepUntil([] { return GameView::Read() && GameView::Read()->Time > 1; }));
    const GameView view = *GameView::Read();
    EXPECT_EQ(view.Width, 4);
    EXPECT_EQ(view.At({1, 0}), TileStateFlag::BackGound | TileStateFlag::HoleLevel3);
    EXPECT_EQ(view.Enemies.size(), 1u);
}

// Override values belong to one gimmick layer or one enemy kind. Values are typed for one of each,
// the selection moves on, and each value must stay where it was typed.
TEST_F(StageEditorTest, OverrideParametersStayWithTheirLayerAndKind) {
    OpenSingle();
    Press("GimmicksTab");
    Press("IsOverrideGimmickParam");
    // Choosing the third layer first makes the inputs below write to its entry, which has index 2.
    Paint("GimmickLayer3", {0});
    Choose("GimmickIDorTypeDropDown", "Rate");
    Type("GimmickStartInput", "33");
    // Paints nothing, but moves the inputs to the first layer, which must still show its own start
    // of 5 and not the 33 typed for the third.
    Paint("GimmickLayer1", {});
    EXPECT_EQ(TextOf("GimmickStartInput"), "5");
    Press("ZevirsTab");
    Press("IsOverrideZevirParam");
    // Typed before another kind is chosen, so it belongs to the first. The jump rate goes to
    // "OVERRIDE_ZEVIR_3", at index 2.
    Type("ZevirMinHPInput", "2");
    Choose("ZevirIDorTypeDropDown", "OVERRIDE_ZEVIR_3");
    Type("ZevirJumpRateInput", "0.125");

    DebugStageEditorData expected;
    expected.GimmickStatusParams[2].Type = "Rate";
    expected.GimmickStatusParams[2].Start = 33;
    expected.EnemyStatusParams[0].MinHP = 2;
    expected.EnemyStatusParams[2].JumpRate = 0.125f;

    const SavedPair saved = ExpectRoundTrips();
    auto twin = FromJson<DebugStageEditorData>(saved.Twin);
    EXPECT_TRUE(twin.IsOverrideGimmickParamter && twin.IsOverrideEnemyParamter);
    for (int i = 0; i < 3; ++i) {
        // Compared as JSON, so a difference in any written field shows. Entries that weren't
        // touched must equal a default one.
        EXPECT_EQ(ToJson(twin.GimmickStatusParams[i]), ToJson(expected.GimmickStatusParams[i]));
        EXPECT_EQ(ToJson(twin.EnemyStatusParams[i]), ToJson(expected.EnemyStatusParams[i]));
    }
    // The stage refers to its override by layer index, counted from 0: the third layer is
    // "OVERRIDE_GIMMICK2".
    EXPECT_THAT(saved.Stage, HasSubstr(R"({"ID":"OVERRIDE_GIMMICK2","Range":[{"Index":0,)"));
}

TEST_F(StageEditorTest, AVersusStageAndItsOpponentSurviveARestart) {
    Open("MultiPlayStageEditor", "MultiStage");
    // An editor in which nothing was touched must write the same twin as a default record with its
    // name filled in. An input that starts with another value than the record's would show here.
    DebugStageEditorData untouched;
    untouched.FileName = "defaults";
    EXPECT_EQ(Save("defaults").Twin, ToJson(untouched));

    MakeBoard(3, 2);
    // Three opponent pieces are laid. Cell 1 is then painted over with the player's, cell 2 is
    // cleared and cell 5 is emptied, which gives 2, 1, 0, 0, 0, -1. Cell 3 stays 0 although it is
    // tapped below.
    Paint("EnemyPiece", {0, 1, 2});
    Paint("UserPiece", {1});
    Paint("None", {2});
    Paint("EmptyTile", {5});
    // A touch that only closes an open list must not paint the cell under it.
    Press("FillTypeDropDown");
    Game->Tap(PositionOf(3));
    Type("AIComboInput", "-1.5");
    // Eight digits, which a float keeps and the input must show, or an OVERWRITE would round it,
    // and a number that the twin, as the input, writes with its shortest digits.
    Type("AIChangeEnemyTileInput", "0.12345679");
    // The nearest float to this is -2147483648. Eight significant digits are enough to name it, so
    // it is written as -2147483600.
    Type("AIConnectEmptyTileInput", "-2147483600");

    const SavedPair saved = ExpectRoundTrips();
    EXPECT_THAT(FromJson<MultiPlayStageData>(saved.Stage).TilePlayerTypes,
                ElementsAre(2, 1, 0, 0, 0, -1));
    EXPECT_EQ(FromJson<DebugStageEditorData>(saved.Twin).AIParam.Combo, -1.5f);
}

// Both editors get strokes made of one jump each, so the cells in between are reached only if the
// editor fills in the line from one point to the next.
TEST_F(StageEditorTest, AFastDragPaintsEveryCellItCrossesAndAStrokeStartsWhereItLands) {
    for (const auto& [scene, tool] : {std::pair{"SinglePlayStageEditor", "HoleLevel1"},
                                      std::pair{"MultiPlayStageEditor", "UserPiece"}}) {
        // Nothing is saved here, so the folder doesn't matter.
        Open(scene, "");
        MakeBoard(6, 3);
        Choose("FillTypeDropDown", tool);
        // Each stroke in one frame; were the second joined to the first, the middle row would
        // be painted too.
        Game->Drag(PositionOf(0), PositionOf(5), 1);
        // Runs along the bottom row from 17 to 12. The last stroke ended at cell 5, and a line
        // from there to 17 would colour cell 11 in the middle row.
        Game->Drag(PositionOf(17), PositionOf(12), 1);
        std::string painted;
        for (const Ref<Tile>& tile : World::FindAll<Tile>())
            painted += tile->State() == TileStateFlag::BackGound ? '.' : '#';
        EXPECT_EQ(painted, "######......######") << scene;
    }
}

// The two marks sit at count / cells of the strip's width. On 9 cells the counts 20 and 80 would
// lie beyond its end and -4 and -1 before its start, so each must stop at the edge.
TEST_F(StageEditorTest, TheOzoneGaugeStaysInItsStripWhenTheCountsExceedTheBoard) {
    OpenSingle();
    MakeBoard(3, 3);
    const auto& gauge = *World::FindFirst<RateGaugeUI>();
    const float width = gauge.Object().GetComponent<RectTransform>()->Width();
    const auto expectShown = [&](const char* over, const char* clear, float start, float end) {
        Type("GameOverOzonCount", over);
        Type("GameClearOzonCount", clear);
        Game->Step();
        EXPECT_FLOAT_EQ(gauge.StartPointRectTransform()->Object().LocalPosition.x, start) << over;
        EXPECT_FLOAT_EQ(gauge.EndPointRectTransform()->Object().LocalPosition.x, end) << clear;
        // No hole was painted, so the filled part must cover the whole strip, whatever the marks
        // do.
        EXPECT_FLOAT_EQ(gauge.FrontRectTransform()->Width(), width) << "all nine cells are ozone";
    };
    expectShown("20", "80", width, width);
    expectShown("-4", "-1", 0, 0);
    // Mixes the two: 3 of 9 is a third of the width, and 12 is held at the end.
    expectShown("3", "12", width / 3, width);
}

// The mark for 5 stands at a quarter of the strip on 4 x 5 = 20 cells and at a tenth on 10 x 5 =
// 50. Typing a width changes nothing until CREATE accepts it.
TEST_F(StageEditorTest, TheOzoneGaugeFollowsTheBoardOnScreenNotTheTypedSize) {
    OpenSingle();
    MakeBoard(4, 5);
    Type("GameOverOzonCount", "5");
    const auto& gauge = *World::FindFirst<RateGaugeUI>();
    const float width = gauge.Object().GetComponent<RectTransform>()->Width();
    const auto expectCells = [&](float cells) {
        Game->Step();
        EXPECT_FLOAT_EQ(gauge.StartPointRectTransform()->Object().LocalPosition.x,
                        width * 5 / cells);
    };
    Type("WdithInputField", "51");
    expectCells(20);
    Press("CreateButton");
    // 51 is refused, so the old board of 20 cells remains and the mark has to stay where it was.
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("Width is 51")));
    expectCells(20);
    MakeBoard(10, 5);
    expectCells(50);
}

// The twin holds the content of the chosen tables beside their names, so a stage can be loaded
// again without the server's folders.
TEST_F(StageEditorTest, AnEndlessTwinHoldsTheTablesChosenOnTheServer) {
    Server.Store("./EndlessLevel/steep.json", R"({"Items":[{"ID":0,"Params":{"FinishTime":7}}]})");
    Server.Store("./EndlessGimmickTimeLayer/calm.json", R"({"Items":[{"ID":0},{"ID":1}]})");
    Open("EndlessPlayStageEditor", "Endless");
    MakeBoard(6, 5);
    Type("GameOverOzonCount", "4");
    Press("ConnectButton");
    List();
    // One level table and the first and third gimmick layers are chosen. The second stays at
    // "None", which must come through as a name with an empty table.
    Choose("LevelFileListDropDown", "steep.json");
    Choose("Layer0FileListDropDown", "calm.json");
    Choose("Layer2FileListDropDown", "calm.json");

    const SavedPair saved = ExpectRoundTrips();
    EXPECT_THAT(saved.Stage,
                testing::StartsWith(R"({"GameOverOzonCount":4,"Width":6,"Height":5,)"));
    const auto twin = FromJson<DebugStageEditorData>(saved.Twin);
    EXPECT_THAT(twin.EndlessGimmickTimeDataFileNameArray,
                ElementsAre("calm.json", "None", "calm.json"));
    // 7 is the value stored on the server above, so the content was fetched and isn't a default.
    EXPECT_EQ(twin.EndlessPlayLevelData.GetParamAt(0).FinishTime, 7);
    EXPECT_EQ(twin.EndlessGimmickTimeDataArray[0].Items.size(), 2u);
    EXPECT_THAT(twin.EndlessGimmickTimeDataArray[1].Items, IsEmpty());
    EXPECT_EQ(twin.EndlessGimmickTimeDataArray[2].Items.size(), 2u);
}

// A stage can come from another scene inside the packet, under the key "STAGE_DATA", with no file
// behind it. The editor must show it and connect by itself, without a press of CONNECT.
TEST_F(StageEditorTest, AStageThatIsHandedOverIsShownAndTheLinkOpened) {
    const auto stage = std::make_shared<MultiPlayStageData>(MultiPlayStageData{2, 1, {2, 1}});
    const auto packet = std::make_shared<ScenePacket>(SceneType::MultiPlay);
    packet->SetPrameter("STAGE_DATA", stage);
    Open("MultiPlayStageEditor", "MultiStage", packet);
    EXPECT_EQ(Label("#LinkState"), "connect");
    // Saving what is on screen gives back the same JSON, so the hand-over lost nothing of the
    // stage.
    EXPECT_EQ(Save("handed").Stage, ToJson(*stage));
}

TEST_F(StageEditorTest, RandomHolesLieBetweenTheTwoCountsAndAreOfEachLevelAlike) {
    // Counts the cells of the 3 x 3 board that aren't 0. An empty tile is -1 and would be counted
    // too, so the result also shows that RANDOM removed the empty tiles painted below.
    const auto holesFor = [&](const std::string& over, const std::string& clear) {
        Type("GameOverOzonCount", over);
        Type("GameClearOzonCount", clear);
        Press("RandomButton");
        const auto stage = FromJson<SinglePlayStageData>(Save("random" + over).Stage);
        // The piece painted on cell 0 has to be gone as well.
        EXPECT_THAT(stage.PlayerTypes, testing::Each(0));
        return 9 - std::ranges::count(stage.HoleTypes, 0);
    };
    OpenSingle();
    MakeBoard(3, 3);
    Paint("UserPiece", {0});
    Paint("EmptyTile", {1, 2, 3, 4, 5, 6});
    // Halfway between 3 and 6 is 4.5, and 4 cells become holes.
    EXPECT_EQ(holesFor("3", "6"), 4);
    // The sum of these two is beyond an int. With counts this far above the board's size, each of
    // the 9 cells becomes a hole.
    EXPECT_EQ(holesFor("2147483647", "50"), 9);

    MakeBoard(20, 20);
    Type("GameClearOzonCount", "500");
    Press("RandomButton");
    const auto full = FromJson<SinglePlayStageData>(Save("full").Stage);
    // The count at game over still holds 2147483647 and the board has 400 cells, so all of them
    // are holes. A third is about 133, and 30 either way leaves room for chance.
    for (const int level : {1, 2, 3})
        EXPECT_NEAR(std::ranges::count(full.HoleTypes, level), 133, 30) << level;
}

// Blanks, tabs and line ends around a name are dropped and those inside it stay. The name must be
// the same in the message, in the file names and in the twin's own field.
TEST_F(StageEditorTest, ANameIsSavedWithoutTheBlanksAroundIt) {
    OpenSingle();
    for (const auto& [typed, name] : {std::pair{"  a  ", "a"}, std::pair{"\tb c \n", "b c"}}) {
        Type("SaveFileNameInputField", typed);
        PressFor("SaveButton", "/" + std::string(name) + ".json");
        EXPECT_EQ(FromJson<DebugStageEditorData>(Saved(name, false).Twin).FileName, name);
    }
    Names files;
    // Lists the folder itself, since a file written under the untrimmed name would go unnoticed
    // when the expected names are read.
    for (const auto& entry : fs::directory_iterator(LocalFile(""))) {
        files.push_back(entry.path().filename());
    }
    std::ranges::sort(files);
    EXPECT_THAT(files, ElementsAre("a.debug.json", "a.json", "b c.debug.json", "b c.json"));
}

// Each refusal must be logged once, shown in the message line and leave no file behind. A value is
// set right again before the next one is spoiled, so that a refusal can have one cause only.
TEST_F(StageEditorTest, ARefusedSaveIsReportedAndWritesNothing) {
    OpenSingle();
    const auto expectRefused = [&](const std::string& reason) {
        Press("SaveButton");
        EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr(reason)));
        EXPECT_THAT(Label("#Message"), HasSubstr(reason));
        // Searches everything under the local data, not just the stage folder, as a name like
        // "../up" would land beside it.
        for (const auto& entry : fs::recursive_directory_iterator(Data.Path() / "Local")) {
            EXPECT_TRUE(entry.is_directory()) << entry;
        }
    };
    for (const char* name : {"", " \t "}) {
        Type("SaveFileNameInputField", name);
        expectRefused("Can't save without a name");
    }
    // These would lead to another folder, or look like a twin's name. Blanks are trimmed before
    // the check, so " a.debug " is caught, and capitals make no difference.
    for (const char* name : {"../up", "a/b", "a\\b", "..", " a.debug ", "a.DeBug"}) {
        Type("SaveFileNameInputField", name);
        expectRefused("Can't save as");
    }
    Type("SaveFileNameInputField", "fine");

    Type("GameClearOzonCount", "8.5");
    expectRefused("Ozone to clear: \"8.5\" is not a whole number");
    Type("GameClearOzonCount", "99999999999");
    expectRefused(
        "Ozone to clear: \"99999999999\" is out of range: a whole number here lies from "
        "-2147483648 to 2147483647");
    // An empty input is accepted, which clears the way for the delay's refusals below.
    Type("GameClearOzonCount", "");
    Press("ControlTab");
    // A number that can't be kept as it is typed would be saved as another.
    const std::pair<const char*, const char*> refusals[] = {
        {"nan", "is not a number"},
        {"3.4e39", "is out of range: a number here lies from -3.4028235e+38 to 3.4028235e+38"},
        {"-1e-320", "is out of range: a number here is 0, or at least 1e-45 either side of it"},
        // Powers of ten beyond what a count of digits may be added to.
        {"1e9223372036854775807", "is out of range: a number here lies from"},
        {"1e99999999999999999999", "is out of range: a number here lies from"},
        {"0.5e-9223372036854775808", "is out of range: a number here is 0"},
        {"1e-99999999999999999999", "is out of range: a number here is 0"},
        {"99999999999", "can't be kept exactly: the nearest number that can is 100000000000"},
        {"0.123456789", "can't be kept exactly: the nearest number that can is 0.12345679"},
    };
    // Each text differs from what a float can hold. Floats near 99999999999 lie 8192 apart, and
    // the nearest is written as 100000000000. Nine digits in 0.123456789 are one more than its
    // float needs, so it would come back as 0.12345679.
    for (const auto& [typed, why] : refusals) {
        Type("MoveDelay", typed);
        expectRefused(fmt::format("Move delay: \"{}\" {}", typed, why));
    }
    Type("MoveDelay", "1");

    // The plain `remove` works on an empty folder, so it would throw had a refused save left
    // anything. With the folder gone, the next save can't write its file.
    fs::remove(LocalFile(""));
    expectRefused("fine.json");
    // No link was opened in this test, so a save to the server has nowhere to go.
    Press("SaveToServerToggle");
    expectRefused("not connected");
}

TEST_F(StageEditorTest, ANameTooLongForAFileThatTheSaveWritesIsRefusedBeforeAnyWrite) {
    std::string kana;
    // Each of these characters takes 3 bytes, so 81 of them make 243. The limit counts bytes:
    // counted as characters, the name would pass.
    for (int i = 0; i < 81; ++i) kana += "あ";
    ASSERT_EQ(kana.size(), 243u);
    // 239 + 11 for ".debug.json" + 5 for "~9999" is exactly the 255 bytes that a file name may
    // have. One more makes 256.
    const std::string longest(239, 'n'), tooLong(240, 'n');

    for (const auto& [scene, folder] : Editors) {
        SCOPED_TRACE(scene);
        Open(scene, folder);
        const auto expectNothingWritten = [&](const std::string& reason) {
            EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr(reason)));
            EXPECT_THAT(Label("#Message"), HasSubstr(reason));
            // The folder may hold subfolders but no files, so a draft that was begun and left
            // would be caught too.
            for (const auto& entry : fs::recursive_directory_iterator(LocalFile(""))) {
                EXPECT_TRUE(entry.is_directory()) << entry;
            }
        };
        // The twin's working files, "<name>.debug.json~000" to "~9999", would have names of over
        // 255 bytes.
        for (const std::string& name : {tooLong, std::string(244, 'n'), kana}) {
            // With 244 bytes the twin's own name would just fit, at 255. It is the working name
            // that wouldn't, and the refusal has to come before either file is begun.
            Type("SaveFileNameInputField", name);
            Press("SaveButton");
            expectNothingWritten("longer than 239 bytes");
        }
        // In the twin's name, each ".json" grows by 6 bytes.
        Type("SaveFileNameInputField", std::string(231, 'n') + ".json");
        Press("SaveButton");
        expectNothingWritten("its twin's name");

        // A stage that was put there by hand under such a name can't be written over either.
        const std::string byHand = R"({"Width":2,"Height":1})";
        // The file's own name has 245 bytes, which the file system takes, so the stage can be
        // loaded. Writing it back fails on the twin, and the stage must stay as it was.
        Files::Write(LocalFile(tooLong + ".json"), byHand);
        Load(tooLong + ".json");
        Press("OverwriteButton");
        EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("longer than 239 bytes")));
        EXPECT_EQ(Files::Read(LocalFile(tooLong + ".json")), byHand);
        EXPECT_FALSE(Files::Exists(LocalFile(tooLong + ".debug.json")));
        fs::remove(LocalFile(tooLong + ".json"));

        // Its whole path is too long to be told in the message. Its twin's working names are
        // taken up to the first of five bytes.
        for (int number = 0; number < 1000; ++number) {
            std::ofstream(
                fmt::format("{}~{:03}", LocalFile(longest + ".debug.json").string(), number))
                << "left";
        }
        Type("SaveFileNameInputField", longest);
        // The path itself may be shortened in the line, so the test waits for the first word and
        // then reads the files.
        PressFor("SaveButton", "Saved");
        const SavedPair saved = Saved(longest, false);
        EXPECT_FALSE(saved.Stage.empty());
        EXPECT_EQ(FromJson<DebugStageEditorData>(saved.Twin).FileName, longest);
    }
}

// OVERWRITE needs a file that was loaded. A name in the save field is no substitute, and neither
// is a stage that came with the scene.
TEST_F(StageEditorTest, OverwritingWithNoStageLoadedIsRefused) {
    const auto expectRefused = [&] {
        Press("OverwriteButton");
        EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("no stage has been loaded")));
        EXPECT_THAT(Label("#Message"), HasSubstr("no stage has been loaded"));
        // The folder may be missing or empty; either way nothing was written.
        EXPECT_FALSE(fs::exists(LocalFile("")) && !fs::is_empty(LocalFile("")));
    };
    OpenSingle();
    Type("SaveFileNameInputField", "typed");
    expectRefused();

    // One handed over by the stage shelves comes from no file.
    const auto packet = std::make_shared<ScenePacket>(SceneType::MultiPlay);
    packet->SetPrameter("STAGE_DATA",
                        std::make_shared<MultiPlayStageData>(MultiPlayStageData{2, 1, {2, 1}}));
    Open("MultiPlayStageEditor", "MultiStage", packet);
    expectRefused();
}

// The message line belongs to the last action: one that succeeds clears the failure before it, and
// passing frames or a change of tab do not.
TEST_F(StageEditorTest, AnActionThatWorksTakesDownTheFailureBeforeIt) {
    OpenSingle();
    const Text& message =
        *World::FindFirst<BaseStageEditor>()->Object().Find("#Message")->GetComponent<Text>();
    // Noted before any failure, to show that a failure has a colour of its own.
    const Color usual = message.Color;

    Type("WdithInputField", "abc");
    Press("CreateButton");
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("is not a whole number")));
    EXPECT_THAT(message.Value, HasSubstr("is not a whole number"));
    EXPECT_NE(message.Color, usual);
    MakeBoard(3, 2);
    EXPECT_EQ(World::FindAll<Tile>().size(), 6u);
    // CREATE has nothing to say when it works, so the line must be empty and not merely different.
    EXPECT_EQ(message.Value, "");

    // A failure is shown until the next action, whatever else happens meanwhile.
    Type("WdithInputField", "-");
    Press("CreateButton");
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("Width")));
    Press("ControlTab");
    Game->Step(10);
    EXPECT_EQ(message.Value, "Width: \"-\" is not a whole number");

    // The steps of the start, which connects and then lists, are one action.
    {
        // Takes a free port and gives it up at the end of the block. Nobody listens there
        // afterwards, so the connection is refused at once and the test needs no time limit.
        const FileServer gone;
        BaseStageEditor::tcpServerPort = gone.Port();
    }
    const auto packet = std::make_shared<ScenePacket>(SceneType::MultiPlay);
    packet->SetPrameter("STAGE_DATA",
                        std::make_shared<MultiPlayStageData>(MultiPlayStageData{2, 1, {2, 1}}));
    Open("MultiPlayStageEditor", "MultiStage", packet);
    EXPECT_EQ(Label("#LinkState"), "disconnect");
    // The list that follows fails too, for want of a link. The first cause has to remain, or the
    // designer would read about the list and not the refused connection.
    EXPECT_THAT(Label("#Message"), HasSubstr("refused"));
}

// A refused name of 300 characters is quoted in its own refusal. One name has no blanks to break
// at and the other is all short words, as the two are cut and wrapped differently.
TEST_F(StageEditorTest, AMessageStaysInsideItsBoxAndSaysWhatIsWrongFirst) {
    OpenSingle();
    const Text& message =
        *World::FindFirst<BaseStageEditor>()->Object().Find("#Message")->GetComponent<Text>();
    const Rect box = RectTransform::Beside(message).LocalRect();
    std::string words;
    for (int i = 0; i < 60; ++i) words += "word ";
    const std::pair<std::string, std::string> cases[] = {
        {std::string(300, 'n'), "nnnn…nnnn"},
        {words, ": \"word word"},
    };
    for (const auto& [name, quoted] : cases) {
        Type("SaveFileNameInputField", name);
        Press("SaveButton");
        // The log has the name in full. 295 characters are compared because the last blank of
        // "word " is trimmed: 59 times 5 is 295.
        EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr(name.substr(0, 295))));
        EXPECT_THAT(message.Value, HasSubstr(quoted));
        // A layout of the test's own, with the same text, format and box, measures how much room
        // the shown line takes.
        TextLayout layout;
        layout.Update(message.Value, message.Format, box);
        EXPECT_LE(layout.Size().x, box.width);
        EXPECT_LE(layout.Size().y, box.height);
        std::u32string shown;
        for (const auto& glyph : layout.Glyphs()) shown += glyph.Character;
        // Blanks have no glyphs here, so the words are searched for run together. That they are
        // among the glyphs shows that the reason is really drawn and not cut off by the long name.
        EXPECT_NE(shown.find(U"longerthan239bytes:"), shown.npos) << message.Value;
    }
}

// Each faulty file must be refused as a whole, before anything on screen changes. The board
// painted first is saved again at the end and must give the same stage.
TEST_F(StageEditorTest, AFaultyStageIsReportedAndLeavesTheEditorAsItWas) {
    OpenSingle();
    MakeBoard(2, 2);
    Paint("HoleLevel2", {3});
    const SavedPair before = Save("kept");

    // The members of a good 2 x 1 stage without the braces around them, so that a case can leave
    // the closing one out or add a member.
    const std::string cells = R"("Width":2,"Height":1,"HoleTypes":[0,1],"PlayerTypes":[0,0])";
    const std::pair<std::string, std::string> cases[] = {
        {"{" + cells, "braces"},
        {R"({"Width":"wide"})", "Width"},
        {R"({"Width":99999,"Height":99999,"HoleTypes":[0,0]})", "99999"},
        {R"({"Width":2,"Height":2,"HoleTypes":[0,0]})", "HoleTypes"},
        {R"({"Width":2,"Height":1,"HoleTypes":[0,0],"PlayerTypes":[0,0,0]})", "PlayerTypes"},
        {"{" + cells + R"(,"GimmickData":[]})", "GimmickData"},
    };
    // The other cases have a member of the wrong type, a board too large to be built, and lists
    // whose lengths don't match: 2 entries for 4 cells, 3 for 2, and no gimmick layers.
    for (const auto& [text, reason] : cases) {
        Files::Write(LocalFile("bad.json"), text);
        Load("bad.json", reason);
        EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("bad.json"))) << text;
    }
    Type("WdithInputField", "0");
    Press("CreateButton");
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("Width")));
    EXPECT_EQ(TextOf("SaveFileNameInputField"), "kept");
    // The size typed last was refused, so the save must take its width from the board and not from
    // the input.
    EXPECT_EQ(Save("after").Stage, before.Stage);

    // Entries off the board are skipped, and an overwrite goes back into the subfolder.
    fs::create_directory(LocalFile("old"));
    // A 2 x 1 board has cells 0 and 1. The enemy on 2 and the gimmick on -7 lie outside and are
    // left out, while the enemy on 1 stays. Being off the board is no reason to refuse a file.
    Files::Write(
        LocalFile("old/odd.json"),
        "{" + cells +
            R"(,"ZevirData":[{"ID":"Puff","Index":2},{"ID":"Diver","Index":1}],"GimmickData":[{"Range":[{"Index":-7}]},{},{}]})");
    Load("old/odd.json");
    // The name field shows the bare name without "old/", yet OVERWRITE must find its way back to
    // the subfolder.
    EXPECT_EQ(TextOf("SaveFileNameInputField"), "odd");
    PressFor("OverwriteButton", "Saved");
    EXPECT_THAT(
        Saved("old/odd", false).Stage,
        HasSubstr(R"("ZevirData":[{"ID":"Diver","Index":1}],"GimmickData":[{"ID":"","Range":[]})"));
}

// One bad answer must not cost the local files, shift later answers, or stop a new connection from
// working.
TEST_F(StageEditorTest, TheListOutlastsAServerThatMisbehaves) {
    // Opens the list, collects its options and then picks the first, a heading, to close it again.
    // The choice is therefore changed by each call.
    const auto listed = [&] {
        Names options;
        Press("StageFileListDropDown");
        Game->Step();
        for (const Control& control : Game->Controls()) {
            if (control.Kind == "option") options.push_back(control.Name);
        }
        Press(options.at(0));
        return options;
    };
    for (const char* name :
         {"a.json", "a.debug.json", "notes.txt", "../b.json", "x\\..\\..\\c.json", "/d.json"}) {
        // One of these belongs in the list. The others are a twin, a file of another kind, and
        // names that lead out of the folder with either slash or from the root.
        Server.Store(std::string("./Stage/") + name, "{}");
    }
    Server.Store("./Stage/a.debug.json", R"({"FileName":"a"})");
    OpenSingle();
    Save("mine");
    Press("ConnectButton");
    List();
    EXPECT_EQ(Label("#LinkState"), "connect");
    EXPECT_THAT(listed(), ElementsAre("--- server data", "a.json", "--- local data", "mine.json"));

    Server.SetManner(FileServer::Manner::StaysSilent);
    // The server's heading stays with nothing under it, and the local files are listed as usual.
    PressFor("ListButton", "didn't answer");
    EXPECT_THAT(listed(), ElementsAre("--- server data", "--- local data", "mine.json"));

    // The list that is still owed lacks this file, and must not pass for the next one.
    Server.Store("./Stage/new.json", "{}");
    Server.SetManner(FileServer::Manner::Answers);
    List();
    EXPECT_THAT(listed(), testing::Contains("new.json"));

    Save("other");
    // This time the link itself breaks. The frame after the message lets the label follow.
    Server.SetManner(FileServer::Manner::HangsUp);
    PressFor("ListButton", "didn't answer");
    Game->Step();
    EXPECT_EQ(Label("#LinkState"), "disconnect");

    Server.SetManner(FileServer::Manner::Answers);
    // After a drop the editor doesn't connect again by itself, so the button is pressed. The load
    // then proves that the new link works.
    Press("ConnectButton");
    Load("a.json");
    EXPECT_EQ(TextOf("WdithInputField"), "7");  // An unfilled record shows the built-in stage.
}

// LOAD without a file is refused in each editor, whether the list was never filled or a heading is
// chosen, and always in the same words.
TEST_F(StageEditorTest, LoadingWithNoFileChosenIsRefused) {
    const std::string refusal = "Can't load: no file is chosen. Press LIST and choose one";
    for (const auto& [scene, folder] : Editors) {
        SCOPED_TRACE(scene);
        Open(scene, folder);
        const auto expectRefused = [&] {
            Press("LoadButton");
            Game->Step();
            EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr(refusal)));
            EXPECT_EQ(Label("#Message"), refusal);
        };
        // The list shows its hint until LIST is first pressed.
        expectRefused();
        // Puts another failure in the line first, which the refusal has to replace. Its own error
        // is taken out of the log so that the next check finds one error.
        Type("WdithInputField", "abc");
        Press("CreateButton");
        TakeErrors();
        expectRefused();

        Save("mine");
        List();
        // A heading can be picked like any option but stands for no file.
        for (const char* heading : {"--- local data", "--- server data"}) {
            Choose("StageFileListDropDown", heading);
            expectRefused();
        }
        // The refusals must not leave the editor unable to load.
        Load("mine.json");
    }
}

// A request can fail long after the designer has gone on to something else. Its message then
// begins with the name of its button, so that the failure isn't taken for the later action's.
TEST_F(StageEditorTest, AFailureThatComesAfterALaterActionNamesItsOwn) {
    Server.Store("./Stage/far.json", "{}");
    OpenSingle();
    Press("ConnectButton");
    PressUnanswered("ListButton");
    Save("near");
    // The save ends while the list is still waited for, and its message is shown in the meantime.
    EXPECT_THAT(Label("#Message"), HasSubstr("Saved"));
    EXPECT_TRUE(StepUntilMessage("LIST: the file server didn't answer")) << Label("#Message");
    EXPECT_THAT(TakeErrors(), IsEmpty()) << "the server's silence is a warning";

    Server.SetManner(FileServer::Manner::Answers);
    List();
    Choose("StageFileListDropDown", "far.json");
    PressUnanswered("LoadButton");
    // The save in between sets the name field. Had the late LOAD still applied anything, the field
    // would show "far".
    Save("other");
    EXPECT_TRUE(StepUntilMessage("LOAD: the file server didn't answer")) << Label("#Message");
    EXPECT_EQ(TextOf("SaveFileNameInputField"), "other") << "the load changed nothing";
}

// The message line is cleared once, when the pointer goes down. If each frame of the stroke
// counted as an action, a failure arriving meanwhile would vanish a frame later.
TEST_F(StageEditorTest, AStrokeIsOneActionHoweverManyFramesItLasts) {
    OpenSingle();
    MakeBoard(6, 3);
    Choose("FillTypeDropDown", "HoleLevel1");
    Press("ConnectButton");
    PressUnanswered("ListButton");
    Type("WdithInputField", "abc");
    Press("CreateButton");
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("Width")));

    // As it starts, the stroke takes down the failure before it; one that comes during it stays.
    Game->Down(PositionOf(0));
    EXPECT_EQ(Label("#Message"), "");
    const std::string silence = "LIST: the file server didn't answer";
    // Keeps the pointer moving between cells 0 and 5 until LIST gives up. The limit on frames ends
    // the test should the message not come.
    for (int frame = 0; Label("#Message") != silence; ++frame) {
        ASSERT_LT(frame, Driver::DefaultPatience);
        Game->Move(PositionOf(frame % 2 == 0 ? 5 : 0));
    }
    // More movement after the message has come, through the other two rows. The message has to
    // survive these frames and the release.
    for (const int cell : {11, 6, 12, 17}) Game->Move(PositionOf(cell));
    Game->Up();
    EXPECT_EQ(Label("#Message"), silence);
    // Shows that the stroke was still painting at its end, so the message didn't last merely
    // because the stroke had stopped.
    EXPECT_TRUE(World::FindAll<Tile>().at(17)->HasState(TileStateFlag::HoleLevel1));
}

// The stage handed over has 3 entries for 2 cells. The start goes on to connect, which works, but
// neither that nor the list may take the place of the reason why the stage isn't shown.
TEST_F(StageEditorTest, TheStartKeepsItsOwnFailureOverItsLaterWords) {
    const auto packet = std::make_shared<ScenePacket>(SceneType::MultiPlay);
    packet->SetPrameter("STAGE_DATA",
                        std::make_shared<MultiPlayStageData>(MultiPlayStageData{2, 1, {2, 1, 0}}));
    Open("MultiPlayStageEditor", "MultiStage", packet);
    EXPECT_EQ(Label("#LinkState"), "connect");
    const std::string failure = "Stage: TilePlayerTypes has 3 entries, but a 2 x 1 board needs 2";
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr(failure)));
    EXPECT_EQ(Label("#Message"), failure);
}

TEST_F(StageEditorTest, AMessageCallsAFieldWhatTheEditorLabelsIt) {
    // One wrong value: where to type it, the button that makes the editor read it, and the line
    // expected. `Tab` is null where the input can be reached without opening a tab.
    struct Case {
        const char* Scene;
        const char* Tab;
        const char* Input;
        const char* Button;
        const char* Message;
    };
    // The messages use the words that stand beside the inputs, such as "Combo 10", and not the
    // names of the controls. CREATE reads the board's size; the other inputs are read by SAVE.
    const Case cases[] = {
        {"SinglePlayStageEditor", nullptr, "WdithInputField", "CreateButton",
         R"(Width: "x" is not a whole number)"},
        {"SinglePlayStageEditor", "CombosTab", "TenComboAddExpInput", "SaveButton",
         R"(Combo 10: "x" is not a number)"},
        {"EndlessPlayStageEditor", nullptr, "GameOverOzonCount", "SaveButton",
         R"(Ozone at game over: "x" is not a whole number)"},
        {"MultiPlayStageEditor", nullptr, "AIComboInput", "SaveButton",
         R"(Makes a combo: "x" is not a number)"},
    };
    for (const Case& example : cases) {
        SCOPED_TRACE(example.Input);
        Open(example.Scene, "");
        if (example.Tab) Press(example.Tab);
        Type(example.Input, "x");
        Press(example.Button);
        EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr(example.Message)));
        EXPECT_EQ(Label("#Message"), example.Message);
    }
}

// The twin's name is made from the file's name alone. With "x.json" as a folder above it, a
// replacement over the whole path would look for the twin in a folder that doesn't exist.
TEST_F(StageEditorTest, ATwinLiesBesideItsStageWhateverTheFoldersAreCalled) {
    DataFolder = Data.Path() / "x.json";
    OpenSingle();
    Press("ControlTab");
    Type("MoveDelay", "0.5");
    Save("a");
    Type("MoveDelay", "1");
    Load("a.json");
    EXPECT_EQ(Label("#Message"), "Loaded a.json");
    // The delay is stored in the twin, so 0.5 in place of the 1 typed since shows that the twin
    // was found.
    EXPECT_EQ(TextOf("MoveDelay"), "0.5");

    // In the file's own name each ".json" changes, so that pairs stored so far still go together.
    Type("SaveFileNameInputField", "ok.json");
    PressFor("SaveButton", "Saved");
    EXPECT_TRUE(Files::Exists(LocalFile("ok.json.json")));
    EXPECT_TRUE(Files::Exists(LocalFile("ok.debug.json.debug.json")));
    // The same with a subfolder, whose name must stay as it is while the file's changes. The pair
    // is moved by hand, as a designer might.
    fs::create_directory(LocalFile("old.json"));
    fs::rename(LocalFile("a.json"), LocalFile("old.json/odd.json"));
    fs::rename(LocalFile("a.debug.json"), LocalFile("old.json/odd.debug.json"));
    Type("MoveDelay", "1");
    Load("old.json/odd.json");
    EXPECT_EQ(Label("#Message"), "Loaded old.json/odd.json");
    EXPECT_EQ(TextOf("MoveDelay"), "0.5");
}

// Stage and twin are written as a pair or not at all. With a folder in the twin's place the second
// step fails, and the stage replaced before it has to be put back.
TEST_F(StageEditorTest, ASaveWhoseTwinCantBeWrittenLeavesTheFolderAsItWas) {
    OpenSingle();
    MakeBoard(2, 2);
    Save("old");
    Load("old.json");
    Paint("HoleLevel2", {3});
    Type("SaveFileNameInputField", "new");
    // The twin's place is taken by a folder.
    for (const auto& [button, stage] :
         {std::pair{"SaveButton", "new"}, std::pair{"OverwriteButton", "old"}}) {
        SCOPED_TRACE(button);
        const fs::path obstacle = LocalFile(std::string(stage) + ".debug.json");
        // "new" has no twin yet and "old" has one. The text is kept so that the folder can be
        // swapped for the real twin again after the round.
        const std::string twin = Files::Exists(obstacle) ? Files::Read(obstacle) : "";
        fs::remove(obstacle);
        fs::create_directory(obstacle);
        // Taken with the obstacle in place, so the comparison after the failure covers the old
        // stage, the obstacle and any working files.
        const auto before = LocalFiles();
        Press(button);
        const std::string failure = "Can't write " + obstacle.string() + ": Is a directory";
        EXPECT_THAT(TakeErrors(), ElementsAre(failure));
        EXPECT_EQ(Label("#Message"), failure);
        EXPECT_EQ(LocalFiles(), before);
        fs::remove(obstacle);
        if (!twin.empty()) Files::Write(obstacle, twin);
    }
    // With the obstacles gone, the same editor can save again, and the folder holds the one pair
    // and nothing else.
    PressFor("OverwriteButton", "Saved");
    EXPECT_THAT(LocalFiles(),
                testing::ElementsAre(testing::Key("old.debug.json"), testing::Key("old.json")));
}

// Working files need free names beside the stage. Each name that is taken, by a file, a folder or
// a link, must be passed over, however often the pair is saved.
TEST_F(StageEditorTest, ASaveChangesNoFileButItsStageAndItsTwin) {
    OpenSingle();
    MakeBoard(2, 2);
    const SavedPair first = Save("keep");
    // A person's files, folders and links, at the names that a save once took for its drafts and
    // for the old content that it kept, and at those that it takes first now.
    const fs::path elsewhere = Data.Path() / "elsewhere";
    Files::Write(elsewhere, "a file that a link leads to");
    Files::Write(LocalFile("keep.old"), "keep.old");
    // Each of the two files gets six neighbours: two files, a folder, two links to a file
    // elsewhere and a link to nowhere.
    for (const std::string file : {"keep.json", "keep.debug.json"}) {
        for (const std::string& name : {file + ".old", file + "~000"}) {
            Files::Write(LocalFile(name), name);
        }
        fs::create_directory(LocalFile(file + "~001"));
        for (const char* link : {".new", "~002"})
            fs::create_symlink(elsewhere, LocalFile(file + link));
        // Where this link leads there is nothing, so a check that follows links would call the
        // name free.
        fs::create_symlink(Data.Path() / "nowhere", LocalFile(file + "~003"));
    }
    const auto others = [&] {
        std::map<std::string, std::string> entries;
        for (const auto& entry : fs::directory_iterator(LocalFile(""))) {
            const std::string name = entry.path().filename();
            if (name == "keep.json" || name == "keep.debug.json") continue;
            // Links are looked at first, as the check for a folder follows a link to what it
            // points at.
            entries[name] = entry.is_symlink()     ? "-> " + fs::read_symlink(entry).string()
                            : entry.is_directory() ? "(folder)"
                                                   : Files::Read(entry.path());
        }
        return entries;
    };
    const auto before = others();
    // 1 for "keep.old" and 6 for each file of the pair. A wrong count would mean that the setting
    // is not the one described.
    ASSERT_EQ(before.size(), 13u);

    Paint("HoleLevel2", {3});
    const SavedPair second = Save("keep");
    EXPECT_NE(second.Stage, first.Stage);
    Load("keep.json");
    Paint("HoleLevel3", {0});
    PressFor("OverwriteButton", "Saved " + LocalFile("keep.json").string());
    EXPECT_NE(Saved("keep", false).Stage, second.Stage);

    EXPECT_EQ(others(), before);
    // Writing through one of the links would have changed this file and left the folder looking
    // the same.
    EXPECT_EQ(Files::Read(elsewhere), "a file that a link leads to");
    EXPECT_THAT(TakeErrors(), IsEmpty());
    // Nor are the working files offered as stages.
    Press("StageFileListDropDown");
    Game->Step();
    Names options;
    for (const Control& control : Game->Controls()) {
        if (control.Kind == "option") options.push_back(control.Name);
    }
    EXPECT_THAT(options, ElementsAre("--- server data", "--- local data", "keep.json"));
}

// The failure must name the stage, which the designer knows, and not the draft or the second name
// that the refused system call was given.
TEST_F(StageEditorTest, AFailedSaveNamesTheFileThatWasToBeWritten) {
    OpenSingle();
    MakeBoard(2, 2);
    Save("old");
    Load("old.json");
    // An unchangeable stage can be neither replaced nor given a second name.
    const fs::path stage = LocalFile("old.json");
    // Sets or clears the file's immutable flag. The flags are read first so that the others stay
    // as they are. False means that the file system has no such flag or the user may not set it,
    // and the test is skipped.
    const auto setFlags = [&](bool isImmutable) {
        const int file = open(stage.c_str(), O_RDONLY);
        int flags = 0;
        const bool isSet =
            ioctl(file, FS_IOC_GETFLAGS, &flags) == 0 &&
            (flags = isImmutable ? flags | FS_IMMUTABLE_FL : flags & ~FS_IMMUTABLE_FL,
             ioctl(file, FS_IOC_SETFLAGS, &flags) == 0);
        close(file);
        return isSet;
    };
    if (!setFlags(true)) GTEST_SKIP() << "this file system or user can't make a file unchangeable";
    // Taken after the flag is set. The comparison below shows that the failed save left neither a
    // draft nor a changed twin.
    const auto before = LocalFiles();
    Paint("HoleLevel2", {3});
    Press("OverwriteButton");
    Game->Step();
    const std::string failure = "Can't write " + stage.string() + ": Operation not permitted";
    EXPECT_THAT(TakeErrors(), ElementsAre(failure));
    EXPECT_EQ(Label("#Message"), failure);
    EXPECT_EQ(LocalFiles(), before);
    // Must be cleared whatever comes next: an immutable file can't be deleted, and the test's
    // folder is to be removed at the end.
    ASSERT_TRUE(setFlags(false));
    PressFor("OverwriteButton", "Saved");
}

// A slow save reports when it ends, perhaps after other actions. Its line may replace older good
// news, but not a failure that the designer hasn't dealt with yet.
TEST_F(StageEditorTest, ALateInfoLineReplacesAnOlderInfoLineButNoFailure) {
    // An item, or the twin would pass for one that a save wrote without the table.
    Server.Store("./EndlessLevel/steep.json", R"({"Items":[{"ID":0}]})");
    Open("EndlessPlayStageEditor", "Endless");
    Press("ConnectButton");
    List();
    Choose("LevelFileListDropDown", "steep.json");
    Save("mine");
    List();
    Choose("StageFileListDropDown", "mine.json");
    // Each save waits for the server's answer about the table, and says "Saved" when it comes.
    const auto saveSlowly = [&](const std::string& name, const std::function<void()>& meanwhile) {
        Type("SaveFileNameInputField", name);
        PressUnanswered("SaveButton");
        meanwhile();
        EXPECT_FALSE(Files::Exists(LocalFile(name + ".json")));
        Server.SetManner(FileServer::Manner::Answers);
        // Watches the log and not the message line, since in the second case the line keeps the
        // failure and would not show the save.
        EXPECT_TRUE(Game->StepUntil([&] { return Logged.Contains("/" + name + ".json"); }));
        Game->Step();
    };

    // Here the wait is filled by a LOAD that works, so the line goes from "Loaded" to "Saved".
    saveSlowly("slow", [&] { PressFor("LoadButton", "Loaded mine.json"); });
    EXPECT_THAT(Label("#Message"), HasSubstr("Saved"));
    EXPECT_THAT(Label("#Message"), HasSubstr("/slow.json"));

    // The loaded table is written back as it was, without the server; the server's is read.
    Choose("LevelFileListDropDown", "steep.json");
    const std::string failure = R"(Width: "x" is not a whole number)";
    saveSlowly("slower", [&] {
        Type("WdithInputField", "x");
        Press("CreateButton");
        EXPECT_THAT(TakeErrors(), ElementsAre(failure));
    });
    EXPECT_EQ(Label("#Message"), failure);
    // The save was carried out although its message gave way to the failure.
    EXPECT_TRUE(Files::Exists(LocalFile("slower.debug.json")));
}

// A table that can't be had doesn't stop the save. Its name is kept, its content stays empty, and
// the message lists each table and the reason.
TEST_F(StageEditorTest, AnEndlessSaveTellsOfEachTableThatItSavesWithout) {
    Server.Store("./EndlessLevel/steep.json", R"({"Items":[{"ID":0,"Params":{"FinishTime":7}}]})");
    // The text breaks off after 10 characters, so the parser reports column 11.
    Server.Store("./EndlessGimmickTimeLayer/torn.json", R"({"Items":[)");
    Server.Store("./EndlessGimmickTimeLayer/calm.json", R"({"Items":[{"ID":0},{"ID":1}]})");
    Open("EndlessPlayStageEditor", "Endless");
    Press("ConnectButton");
    List();
    Choose("LevelFileListDropDown", "steep.json");
    Choose("Layer0FileListDropDown", "torn.json");
    Choose("Layer2FileListDropDown", "calm.json");

    struct Case {
        FileServer::Manner Manner;
        const char* Name;
        const char* Lacks;
    };
    // In the first case one of the three tables is damaged. In the second the link is lost, so the
    // first table goes unanswered and the other two find no connection.
    const Case cases[] = {
        {FileServer::Manner::Answers, "torn",
         "without its gimmick layer 0 table torn.json: not JSON: parse error at line 1, column 11"},
        // The link drops as the first table is asked for.
        {FileServer::Manner::HangsUp, "unread",
         "without its level table steep.json: the file server didn't answer; without its gimmick "
         "layer 0 table torn.json: the file server is not connected; without its gimmick layer 2 "
         "table calm.json: the file server is not connected"},
    };
    for (const Case& example : cases) {
        SCOPED_TRACE(example.Name);
        Server.SetManner(example.Manner);
        Type("SaveFileNameInputField", example.Name);
        PressFor("SaveButton", "SAVE: saved ");
        EXPECT_THAT(Label("#Message"),
                    testing::StartsWith("SAVE: saved " + LocalFile(example.Name).string() +
                                        ".json " + example.Lacks));

        // The save went on all the same, and the twin names each table that it was told to hold.
        const SavedPair saved = Saved(example.Name, false);
        EXPECT_THAT(saved.Stage, HasSubstr(R"("Width":)"));
        const auto twin = FromJson<DebugStageEditorData>(saved.Twin);
        // The names are kept in both cases, so the designer's choice isn't lost with the content.
        EXPECT_EQ(twin.EndlessPlayLevelDataFileName, "steep.json");
        EXPECT_THAT(twin.EndlessGimmickTimeDataFileNameArray,
                    ElementsAre("torn.json", "None", "calm.json"));
        EXPECT_THAT(twin.EndlessGimmickTimeDataArray[0].Items, IsEmpty());
        // The damaged table is empty either way. The other two are filled if the server answered:
        // 1 item in the level table and 2 in the third layer's.
        const bool answered = example.Manner == FileServer::Manner::Answers;
        EXPECT_EQ(twin.EndlessPlayLevelData.Items.size(), answered ? 1u : 0u);
        EXPECT_EQ(twin.EndlessGimmickTimeDataArray[2].Items.size(), answered ? 2u : 0u);
    }
}

// The list can show the same name twice, once from the server and once from this copy. The place
// in the list decides which is loaded, and OVERWRITE must return to that one.
TEST_F(StageEditorTest, LoadAndOverwriteTakeTheChosenOfTwoFilesWithOneName) {
    Server.Store("./Stage/dup.json",
                 R"({"Width":2,"Height":1,"HoleTypes":[0,0],"PlayerTypes":[0,0]})");
    OpenSingle();
    MakeBoard(3, 1);
    Save("dup");
    Press("ConnectButton");
    const auto widthIn = [](const std::string& stage) {
        return FromJson<SinglePlayStageData>(stage).Width;
    };
    // Options are pressed by position, since a press by name couldn't tell the two apart.
    const auto chooseDup = [&](int nth) {
        List();
        Press("StageFileListDropDown");
        Game->Step();
        std::vector<Vector2> places;
        for (const Control& control : Game->Controls()) {
            if (control.Kind == "option" && control.Name == "dup.json")
                places.push_back(control.Position);
        }
        ASSERT_EQ(places.size(), 2u);
        Game->Tap(places[nth]);
    };

    // The server's files are listed first.
    for (const auto& [nth, loaded, onServer] : {std::tuple{1, 3, false}, std::tuple{0, 2, true}}) {
        SCOPED_TRACE(onServer ? "the server's" : "the local one");
        chooseDup(nth);
        PressFor("LoadButton", "Loaded dup.json");
        EXPECT_EQ(TextOf("WdithInputField"), std::to_string(loaded));
        // Both pairs are read before OVERWRITE, so the one that wasn't chosen can be compared in
        // full afterwards.
        const SavedPair local = Saved("dup", false), remote = Saved("dup", true);

        MakeBoard(5, 1);
        PressFor("OverwriteButton", "Saved");
        const SavedPair written = Saved("dup", onServer), other = Saved("dup", !onServer);
        EXPECT_EQ(widthIn(written.Stage), 5);
        EXPECT_EQ(FromJson<DebugStageEditorData>(written.Twin).FileName, "dup");
        EXPECT_EQ(other.Stage, (onServer ? local : remote).Stage);
        EXPECT_EQ(other.Twin, (onServer ? local : remote).Twin);
    }
}

// Music and effects have lists of their own. A choice must be turned into a path by its own list,
// or this "Versus" would point to the effect.
TEST_F(StageEditorTest, ASoundIsTakenFromTheListInWhichItWasChosen) {
    // A designer's effect that has the name of a piece of music.
    const fs::path effect = DataFolder / "Local/Resources/Sound/trial/SE/Versus.ogg";
    fs::create_directories(effect.parent_path());
    // The content doesn't matter here: the file has to exist under the name.
    Files::Write(effect, "");
    OpenSingle();
    MakeBoard(2, 2);
    Press("SoundsTab");
    Choose("BGMSoundDropDown", "Versus");
    const auto twin = FromJson<DebugStageEditorData>(Save("tune").Twin);
    // The folder in the path, BGM and not SE, is what tells the two apart.
    EXPECT_EQ(twin.BGMSoundFilePath, "Sound/trial/BGM/Versus");
}

// A twin may name sounds and gimmicks that this copy doesn't have. They are shown with "(as
// loaded)" and written back unchanged, unless the designer picks something else.
TEST_F(StageEditorTest, OverwriteWritesBackTheSoundsAndGimmicksThatLoadRead) {
    OpenSingle();
    MakeBoard(2, 2);
    Save("tune");
    // As a twin made elsewhere: a gimmick and sounds that this copy lacks, one with a shipped
    // sound's name in another folder, and none, which plays the game's own.
    auto twin = FromJson<DebugStageEditorData>(File::ReadText(LocalFile("tune.debug.json")));
    twin.IsOverrideGimmickParamter = true;
    twin.GimmickStatusParams[1].Type = "Sprinkle";
    twin.IsOverrideSound = true;
    twin.BGMSoundFilePath = "Sound/trial/BGM/Harbour";
    twin.FirstComboSEFilePath = "Sound/trial/SE/Chime";
    twin.TwoComboSEFilePath = "Sound/elsewhere/Back";
    twin.ThreeComboSEFilePath = "";
    twin.FourComboSEFilePath = "Sound/trial/SE/Cancel";
    twin.FiveComboSEFilePath = "Sound/trial/SE/ThunderOverTheHarbour";
    // Written straight into the twin, since the lists of this copy don't offer most of these
    // names.
    Files::Write(LocalFile("tune.debug.json"), ToJson(twin));

    Load("tune.json");
    Press("SoundsTab");
    const std::pair<const char*, const char*> shown[] = {
        {"BGMSoundDropDown", "Harbour (as loaded)"},
        {"FirstComboSEDropDown", "Chime (as loaded)"},
        {"TwoComboSEDropDown", "Back (as loaded)"},
        {"ThreeComboSEDropDown", "None (as loaded)"},
        {"FourComboSEDropDown", "Cancel"},
        // A long name is cut short, so that what follows it stays in view.
        {"FiveComboSEDropDown", "Thun…bour (as loaded)"},
    };
    // "Back" is marked because its path lies in another folder than the shipped sound of that
    // name, while "Cancel" matches a shipped path and needs no mark.
    for (const auto& [list, text] : shown) EXPECT_EQ(TextOf(list), text) << list;
    Press("GimmicksTab");
    Paint("GimmickLayer2", {});
    EXPECT_EQ(TextOf("GimmickIDorTypeDropDown"), "Sprinkle (as loaded)");
    Paint("GimmickLayer1", {});
    // The loaded gimmick belongs to the second layer. The first must keep its own choice.
    EXPECT_EQ(TextOf("GimmickIDorTypeDropDown"), "Random");
    PressFor("OverwriteButton", "Saved");
    // Compares the whole text, so a path shortened to its name or swapped for a shipped one would
    // show.
    EXPECT_EQ(Saved("tune", false).Twin, ToJson(twin));

    // Another choice replaces what was loaded, which stays on offer.
    Paint("GimmickLayer2", {});
    Choose("GimmickIDorTypeDropDown", "Rate");
    Press("SoundsTab");
    Choose("BGMSoundDropDown", "Versus");
    // Goes to another sound and back. Choosing the loaded entry again must bring back its original
    // path, which the final comparison checks.
    Choose("FirstComboSEDropDown", "Back");
    Choose("FirstComboSEDropDown", "Chime (as loaded)");
    PressFor("OverwriteButton", "Saved");
    twin.GimmickStatusParams[1].Type = "Rate";
    twin.BGMSoundFilePath = "Sound/trial/BGM/Versus";
    EXPECT_EQ(Saved("tune", false).Twin, ToJson(twin));
}

// Reading a named pipe would wait for a writer or swallow what it sends, so the twin's kind has to
// be checked before it is opened.
TEST_F(StageEditorTest, ALoadRefusesATwinThatIsNoPlainFile) {
    OpenSingle();
    MakeBoard(2, 2);
    const std::string text = Save("plain").Twin;
    const fs::path twin = LocalFile("plain.debug.json");
    const auto expectRefused = [&](const std::string& why) {
        // A board of another size than the file's, so the width still at 3 afterwards shows that
        // nothing was loaded.
        MakeBoard(3, 1);
        List();
        Choose("StageFileListDropDown", "plain.json");
        PressFor("LoadButton", "plain");
        EXPECT_THAT(TakeErrors(), ElementsAre("Can't read " + twin.string() + ": " + why));
        EXPECT_THAT(Label("#Message"), testing::EndsWith("/plain.debug.json: " + why));
        EXPECT_EQ(TextOf("WdithInputField"), "3");
    };
    fs::remove(twin);
    ASSERT_EQ(mkfifo(twin.c_str(), 0666), 0);
    // Were the pipe opened, this would feed it, and the load would seem to have worked.
    std::thread writer([&] {
        // Waits here until somebody opens the pipe for reading, and so has to run in a thread of
        // its own.
        const int pipe = open(twin.c_str(), O_WRONLY);
        EXPECT_EQ(write(pipe, text.data(), text.size()), std::ssize(text));
        close(pipe);
    });
    expectRefused("it is a named pipe, not a plain file");
    // Lets the writer go, if nothing has opened the pipe.
    const int reader = open(twin.c_str(), O_RDONLY | O_NONBLOCK);
    // The reading end stays open until the writer is done: closed earlier, it would make the write
    // fail or end the process with SIGPIPE.
    writer.join();
    close(reader);

    fs::remove(twin);
    fs::create_directory(twin);
    expectRefused("it is a folder, not a plain file");
}

// A save replaces its files by renaming, which would put a plain file where a pipe, a socket or a
// device was. Both SAVE and OVERWRITE have to refuse instead.
TEST_F(StageEditorTest, ASaveOntoAPipeASocketOrADeviceIsRefusedAndChangesNothing) {
    OpenSingle();
    MakeBoard(2, 2);
    const SavedPair plain = Save("plain");
    Load("plain.json");
    MakeBoard(3, 1);
    // Binding creates the socket's file, which remains after the socket is closed. One byte less
    // than the room is copied, so the zeroed address keeps its closing NUL.
    const auto makeSocket = [](const fs::path& file) {
        sockaddr_un address{.sun_family = AF_UNIX};
        file.native().copy(address.sun_path, sizeof address.sun_path - 1);
        const int socket = ::socket(AF_UNIX, SOCK_STREAM, 0);
        EXPECT_EQ(bind(socket, reinterpret_cast<const sockaddr*>(&address), sizeof address), 0);
        close(socket);
    };
    // A device of the test's own where it may make one: should the save replace it, as it did,
    // a link to the system's /dev/null would take that from the whole machine. A user who may not
    // make one may not replace /dev/null either.
    fs::path device = Data.Path() / "null";
    if (mknod(device.c_str(), S_IFCHR | 0666, makedev(1, 3)) != 0) device = "/dev/null";
    const struct {
        const char* Name;
        std::function<void(const fs::path&)> Make;
        const char* Why;
    } cases[] = {
        {"plain.json", [](const fs::path& file) { mkfifo(file.c_str(), 0666); },
         "it is a named pipe, not a plain file"},
        {"plain.debug.json", makeSocket, "it is a socket, not a plain file"},
        {"plain.debug.json", [&](const fs::path& file) { fs::create_symlink(device, file); },
         "it is a device, not a plain file"},
    };
    // Each file's kind and where a link leads, as reading a pipe would wait for its writer.
    const auto kinds = [&] {
        std::map<std::string, std::string> found;
        for (const auto& entry : fs::directory_iterator(LocalFile(""))) {
            found[entry.path().filename()] =
                fmt::format("{} {}", static_cast<int>(entry.symlink_status().type()),
                            entry.is_symlink() ? fs::read_symlink(entry).string() : std::string());
        }
        return found;
    };
    for (const auto& [name, make, why] : cases) {
        SCOPED_TRACE(name);
        const fs::path file = LocalFile(name);
        fs::remove(file);
        make(file);
        // For a link the refusal names where it leads, as that is what would be written.
        const std::string refused = fs::is_symlink(file) ? device.string() : file.string();
        const auto before = kinds();
        for (const char* button : {"SaveButton", "OverwriteButton"}) {
            Type("SaveFileNameInputField", "plain");
            // The line says the same after each press.
            const int errors = Log::ErrorCount();
            Press(button);
            EXPECT_TRUE(Game->StepUntil([&] { return Log::ErrorCount() > errors; })) << button;
            EXPECT_THAT(TakeErrors(), ElementsAre("Can't write " + refused + ": " + why));
            EXPECT_THAT(Label("#Message"),
                        testing::EndsWith(refused.substr(refused.rfind('/')) + ": " + why));
            EXPECT_EQ(kinds(), before);
        }
        fs::remove(file);
        // Puts the plain file back, so the next case has a single obstacle.
        Files::Write(file, name == "plain.json"s ? plain.Stage : plain.Twin);
    }
    EXPECT_EQ(Saved("plain", false).Stage, plain.Stage);
    // A link to a plain file is still written where it leads.
    fs::rename(LocalFile("plain.json"), Data.Path() / "elsewhere.json");
    fs::create_symlink(Data.Path() / "elsewhere.json", LocalFile("plain.json"));
    PressFor("OverwriteButton", "Saved " + LocalFile("plain.json").string());
    EXPECT_THAT(Files::Read(Data.Path() / "elsewhere.json"), HasSubstr(R"("Width":3,)"));
}

// Names with control characters can reach the list from the server or from the disk. LOAD refuses
// them, quoted with escapes, so the message stays on one line.
TEST_F(StageEditorTest, ANameWithAControlCharacterIsRefusedAndMakesNoFile) {
    const std::string stage = R"({"Width":2,"Height":1,"HoleTypes":[0,0],"PlayerTypes":[0,0]})";
    // A NUL would cut the path short, at "a".
    Server.Store("./Stage/a\0b.json"s, stage);
    Server.Store("./Stage/tab\t.json", stage);
    OpenSingle();
    Files::Write(LocalFile("line\nbreak.json"), stage);
    Press("ConnectButton");
    const auto before = LocalFiles();
    const auto expectRefused = [&](const std::string& failure) {
        EXPECT_THAT(TakeErrors(), ElementsAre(failure));
        EXPECT_EQ(Label("#Message"), failure);
        // 10 is the width that a new editor starts with, so no stage was loaded.
        EXPECT_EQ(TextOf("WdithInputField"), "10");
        EXPECT_EQ(LocalFiles(), before);
    };
    // Each pair is the raw name, by which the option is chosen, and the escaped form expected in
    // the message.
    for (const auto& [option, shown] :
         {std::pair{"a\0b.json"s, R"("a\x00b.json")"},
          std::pair{std::string("tab\t.json"), R"("tab\t.json")"},
          std::pair{std::string("line\nbreak.json"), R"("line\nbreak.json")"}}) {
        SCOPED_TRACE(shown);
        List();
        Choose("StageFileListDropDown", option);
        Press("LoadButton");
        Game->Step();
        expectRefused(fmt::format("Can't load {}: its name holds a control character", shown));
    }
    // The name field takes no characters below 0x20, but it takes DEL.
    Type("SaveFileNameInputField", "del\x7F");
    Press("SaveButton");
    expectRefused(
        R"(Can't save as "del\x7f": give a plain name, without / \ .. .debug or control characters)");
}

// An entry that can't be examined, or a reply that is no list, costs its own part of the list and
// no more.
TEST_F(StageEditorTest, AListListsWhatItCanAndSaysWhatItCant) {
    const auto listed = [&](std::string_view dropDown) {
        Names options;
        Press(dropDown);
        Game->Step();
        for (const Control& control : Game->Controls()) {
            if (control.Kind == "option") options.push_back(control.Name);
        }
        Press(options.at(0));
        return options;
    };
    Server.Store("./Stage/far.json", "{}");
    Server.Store("./Endless/far.json", "{}");
    Server.Store("./EndlessLevel/steep.json", R"({"Items":[]})");
    struct Case {
        const char* Scene;
        const char* Folder;
        /// The list that the server spoils, and the good replies before it.
        const char* List;
        // The endless editor asks for its stages first and for level tables next. One good reply
        // lets the stages through, so "far.json" is still listed in that case.
        int GoodReplies;
        std::vector<std::string> Stages;
    };
    const Case cases[] = {
        {"SinglePlayStageEditor",
         "Stage",
         "./Stage",
         0,
         {"--- server data", "--- local data", "mine.json"}},
        {"EndlessPlayStageEditor",
         "Endless",
         "./EndlessLevel",
         1,
         {"--- server data", "far.json", "--- local data", "mine.json"}},
    };
    for (const Case& example : cases) {
        SCOPED_TRACE(example.Scene);
        Open(example.Scene, example.Folder);
        Save("mine");
        // Links that lead round in a loop, whatever they are called, can't be examined.
        fs::create_symlink("loop2", LocalFile("loop1"));
        fs::create_symlink("loop1", LocalFile("loop2"));
        fs::create_symlink("loop.json", LocalFile("loop.json"));
        // Nor can a folder that may not be read.
        fs::create_directory(LocalFile("shut"));
        Files::Write(LocalFile("shut/hidden.json"), "{}");
        fs::permissions(LocalFile("shut"), fs::perms::none);
        Press("ConnectButton");
        {
            // Root may read any folder, so as root the closed one would be listed without this. It
            // lasts for the block, and the right is back for the clean-up.
            const WithoutOverride unprivileged;
            List();
            EXPECT_THAT(listed("StageFileListDropDown"),
                        ElementsAre("--- server data", "far.json", "--- local data", "mine.json"));
        }
        fs::remove_all(LocalFile("shut"));
        EXPECT_THAT(Logged.Lines(Log::Level::Warning),
                    testing::IsSupersetOf(
                        {fmt::format("Left {} out of the list: Too many levels of symbolic links",
                                     LocalFile("loop.json").string()),
                         fmt::format("Left {} out of the list: Permission denied",
                                     LocalFile("shut").string())}));

        // One reply has the right field with the wrong type and the other has no field at all.
        // Both must count as no list, and not as an empty one.
        for (const std::string reply : {R"({"FileList":"not a list"})", "{}"}) {
            SCOPED_TRACE(reply);
            // The server hangs up once it has spoiled a reply.
            Press("ConnectButton");
            Server.SpoilReply(example.GoodReplies,
                              [&](const std::string&) { return DebugTcpFrame::Encode(reply); });
            PressFor("ListButton", "no list of files");
            EXPECT_THAT(Label("#Message"), testing::StartsWith(fmt::format(
                                               "LIST: the file server's list of {} is no list of "
                                               "files: ",
                                               example.List)));
            EXPECT_THAT(listed("StageFileListDropDown"), testing::ElementsAreArray(example.Stages));
        }
    }
}

// The server's part and the local part are bounded separately. Each is filled with one file more
// than it may show.
TEST_F(StageEditorTest, AListHoldsNoMoreFilesOfTheServerThanItsLongest) {
    constexpr std::size_t longest = BaseStageEditor::LongestList;
    // Their twins are no files of the list.
    for (std::size_t i = 0; i <= longest; ++i) {
        Server.Store(fmt::format("./Stage/{:04}.json", i), "{}");
        Server.Store(fmt::format("./Stage/{:04}.debug.json", i), "{}");
    }
    OpenSingle();
    Save("mine");
    Press("ConnectButton");
    PressFor("ListButton", fmt::format("LIST: the file server has more than {} files in ./Stage; "
                                       "the list holds the first {}",
                                       longest, longest));
    Names options;
    // Reads the options from the control itself. Opening a list of this length just to collect
    // them would be slow.
    for (const Ref<Dropdown>& list : World::FindAll<Dropdown>()) {
        if (list->Object().Name == "StageFileListDropDown") options = list->Options;
    }
    // The bound, two headings and "mine.json". The first heading takes index 0, so index `longest`
    // is the last server file that fits.
    ASSERT_EQ(options.size(), longest + 3);
    EXPECT_EQ(options[longest], fmt::format("{:04}.json", longest - 1));
    EXPECT_THAT(Names(options.end() - 2, options.end()),
                ElementsAre("--- local data", "mine.json"));

    // A folder of this copy's holds to the same bound: the open list costs the same.
    for (std::size_t i = 0; i < longest; ++i)
        Files::Write(LocalFile(fmt::format("{:04}.json", i)), "{}");
    PressFor("ListButton", fmt::format("LIST: the local data has more than {} files in {}; the "
                                       "list holds the first {}",
                                       longest, LocalFile("").parent_path().string(), longest));
    for (const Ref<Dropdown>& list : World::FindAll<Dropdown>()) {
        if (list->Object().Name == "StageFileListDropDown") options = list->Options;
    }
    // Both parts are full now. "mine.json" sorts behind the numbered files, so it is the one that
    // drops out, and the list ends with the last number.
    ASSERT_EQ(options.size(), 2 * longest + 2);
    EXPECT_EQ(options.back(), fmt::format("{:04}.json", longest - 1));
}

// Leftovers don't stop a LOAD, but the message names them so that the designer can look. Just
// plain files count: the folder "~002" and the link "~003" aren't mentioned.
TEST_F(StageEditorTest, ALoadNamesTheWorkingFilesThatASaveCutShortMayHaveLeft) {
    OpenSingle();
    MakeBoard(2, 2);
    const SavedPair saved = Save("cut");
    // As a kill between the two renames leaves them: the old stage, and the twin's draft. A
    // folder and a link at such names are a person's.
    Files::Write(LocalFile("cut.json~001"), saved.Stage);
    Files::Write(LocalFile("cut.debug.json~000"), saved.Twin);
    fs::create_directory(LocalFile("cut.json~002"));
    fs::create_symlink("cut.json", LocalFile("cut.json~003"));
    // Changes the board after the save, so the width of 2 below can come from the file alone.
    MakeBoard(3, 1);
    Load("cut.json");
    EXPECT_EQ(Label("#Message"),
              "Loaded cut.json, beside working files that a save cut short may have left: "
              "cut.json~001, cut.debug.json~000");
    EXPECT_EQ(TextOf("WdithInputField"), "2");

    // Once they are gone the message is back to its short form, though the folder and the link are
    // still there.
    fs::remove(LocalFile("cut.json~001"));
    fs::remove(LocalFile("cut.debug.json~000"));
    Load("cut.json");
    EXPECT_EQ(Label("#Message"), "Loaded cut.json");
}

// The files are in place when the folder's sync fails. The save therefore stands, but it is
// reported as an error because a power cut might undo it.
TEST_F(StageEditorTest, ASaveWhoseFolderCantBeSyncedIsInPlaceAndSaysSo) {
    OpenSingle();
    // Removes the right to read the folder, which opening it needs, and leaves writing and
    // searching, which are enough to create and rename files in it.
    MakeBoard(2, 2);
    // The folder can be written and searched, but not opened to be synced.
    fs::permissions(LocalFile(""), fs::perms(0333));
    {
        const WithoutOverride unprivileged;
        Type("SaveFileNameInputField", "synced");
        PressFor("SaveButton", "power cut");
    }
    // The rights are restored before the pair is read, so that the folder can be listed and
    // removed at the end.
    fs::permissions(LocalFile(""), fs::perms::owner_all);
    const std::string words = "What is written in " + LocalFile("").parent_path().string() +
                              " may not outlast a power cut: can't sync the folder: Permission "
                              "denied";
    EXPECT_THAT(TakeErrors(), ElementsAre(words));
    EXPECT_EQ(Label("#Message"), words);
    EXPECT_THAT(Saved("synced", false).Stage, HasSubstr(R"("Width":2,)"));
}

// A link in the stage folder is followed, not replaced. The new content lands on the shelf, with
// the permissions that the old file had.
TEST_F(StageEditorTest, ASaveWritesWhereALinkLeadsAndKeepsTheFilesPermissions) {
    OpenSingle();
    MakeBoard(2, 2);
    Save("linked");
    // The stage leads straight to a shelf outside the folder, the twin by way of a second link.
    const fs::path shelf = Data.Path() / "shelf";
    fs::create_directory(shelf);
    fs::rename(LocalFile("linked.json"), shelf / "linked.json");
    fs::rename(LocalFile("linked.debug.json"), shelf / "linked.debug.json");
    fs::create_symlink(shelf / "linked.json", LocalFile("linked.json"));
    fs::create_symlink("hop", LocalFile("linked.debug.json"));
    // A relative link starts from its own folder. Four steps up from the stage folder lead past
    // "Data", "Resources" and "Local" to the data folder.
    fs::create_symlink("../../../../shelf/linked.debug.json", LocalFile("hop"));
    // Three links in the stage folder and two files on the shelf: a draft left in either place, or
    // a link turned into a file, would show.
    const auto folderIsAsItWas = [&] {
        EXPECT_EQ(fs::read_symlink(LocalFile("linked.json")), shelf / "linked.json");
        EXPECT_EQ(fs::read_symlink(LocalFile("linked.debug.json")), "hop");
        EXPECT_EQ(std::ranges::distance(fs::directory_iterator(LocalFile(""))), 3);
        EXPECT_EQ(std::ranges::distance(fs::directory_iterator(shelf)), 2);
    };
    const auto mode = [&](const char* file) {
        return static_cast<int>(fs::status(shelf / file).permissions());
    };

    // A read-only stage is replaced as its folder allows, by root or not, and stays read-only.
    for (const int stageMode : {0600, 0444}) {
        SCOPED_TRACE(fmt::format("{:o}", stageMode));
        fs::permissions(shelf / "linked.json", fs::perms(stageMode));
        fs::permissions(shelf / "linked.debug.json", fs::perms(0640));
        Load("linked.json");
        // Another width in each round, so the content can't be left from the round before.
        const int width = stageMode == 0600 ? 3 : 4;
        MakeBoard(width, 1);
        {
            // As root the modes would be ignored and the test would show nothing about them.
            const WithoutOverride unprivileged;
            PressFor("OverwriteButton", "Saved " + LocalFile("linked.json").string());
        }
        EXPECT_THAT(Files::Read(shelf / "linked.json"),
                    HasSubstr(fmt::format(R"("Width":{},)", width)));
        EXPECT_THAT(Files::Read(shelf / "linked.debug.json"), HasSubstr(R"("FileName":"linked")"));
        EXPECT_EQ(mode("linked.json"), stageMode);
        EXPECT_EQ(mode("linked.debug.json"), 0640);
        folderIsAsItWas();
    }
}

// Two things go wrong: the twin can't be written, and putting the old stage back fails as well.
// Both are logged, the first with the place where the old content can still be found.
TEST_F(StageEditorTest, AFailedPutBackIsLoggedAndNamesWhereTheOldContentIsLeft) {
    OpenSingle();
    MakeBoard(2, 2);
    const std::string old = Save("back").Stage;
    // The stage is replaced first; the twin's place, taken by a folder, then fails the save.
    fs::remove(LocalFile("back.debug.json"));
    fs::create_directory(LocalFile("back.debug.json"));
    MakeBoard(3, 1);
    {
        // The old stage's second name, which is to be renamed back over the stage.
        const InjectedFault failing("rename", LocalFile("back.json~001"));
        if (!failing.IsTraced()) GTEST_SKIP() << "strace can't trace this process";
        Type("SaveFileNameInputField", "back");
        Press("SaveButton");
        // The frame runs while strace is still attached. The end of the block detaches it, so the
        // checks below meet no fault.
        Game->Step();
    }
    const std::string failure =
        "Can't write " + LocalFile("back.debug.json").string() + ": Is a directory";
    // The failed repair is logged first and then the save's own failure, which is the one that the
    // message line shows.
    EXPECT_THAT(TakeErrors(),
                ElementsAre("Can't put " + LocalFile("back.json").string() +
                                " back as it was: its old content is left in " +
                                LocalFile("back.json~001").string() + ": Input/output error",
                            failure));
    EXPECT_THAT(Label("#Message"), testing::EndsWith("/back.debug.json: Is a directory"));
    // The old stage isn't lost: its full text is under the name that the error gives.
    EXPECT_EQ(File::ReadText(LocalFile("back.json~001")), old);
}

// The pair is written in full, but the second name of the old stage can't be removed. The save
// counts as done and the line tells of the leftover instead of "Saved".
TEST_F(StageEditorTest, ASaveThatWorkedShowsWhatItLeftBehind) {
    OpenSingle();
    MakeBoard(2, 2);
    Save("left");
    MakeBoard(3, 1);
    {
        // The old stage's second name, which goes once both files are in place.
        const InjectedFault failing("unlink", LocalFile("left.json~001"));
        if (!failing.IsTraced()) GTEST_SKIP() << "strace can't trace this process";
        Type("SaveFileNameInputField", "left");
        PressFor("SaveButton", "is left beside");
    }
    const std::string leftover = LocalFile("left.json~001").string() + " is left beside " +
                                 LocalFile("left.json").string() +
                                 ", a second name of its old content: Input/output error";
    EXPECT_THAT(TakeErrors(), ElementsAre(leftover));
    EXPECT_EQ(Label("#Message"), leftover);
    // The new width shows that the failed removal didn't undo the save.
    EXPECT_THAT(Saved("left", false).Stage, HasSubstr(R"("Width":3,)"));
}

// Every field of a stage may be missing, so some other JSON could pass for a stage of defaults. A
// text with no known field at all is refused in each editor.
TEST_F(StageEditorTest, AStageThatNamesNoneOfItsFieldsRefusesTheLoad) {
    for (const auto& [scene, folder] : Editors) {
        SCOPED_TRACE(scene);
        Open(scene, folder);
        MakeBoard(3, 2);
        Save("kept");
        // As a twin of no fields at all is one of defaults, a stage of none is the built-in one.
        for (const char* text : {"[]", R"({"Exist":true})"}) {
            SCOPED_TRACE(text);
            Files::Write(LocalFile("odd.json"), text);
            Load("odd.json", "Can't load odd.json: it names none of its fields");
            EXPECT_THAT(TakeErrors(),
                        ElementsAre("Can't load odd.json: it names none of its fields"));
            EXPECT_EQ(TextOf("WdithInputField"), "3");
        }
    }
}

// A stage whose twin is damaged isn't loaded by halves. The board, the settings, the name field
// and the target of OVERWRITE all stay as they were, for local files and for the server's.
TEST_F(StageEditorTest, ADamagedTwinRefusesTheLoadAndChangesNothing) {
    OpenSingle();
    MakeBoard(2, 2);
    const SavedPair whole = Save("damaged");
    // Cut in the middle, the text has lost its closing braces.
    const std::string half = whole.Twin.substr(0, whole.Twin.size() / 2);
    Server.Store("./Stage/remote.json", whole.Stage);
    Press("ConnectButton");
    Press("ControlTab");
    // The state that must survive: a delay of 0.5 and a board 3 wide, while the damaged stage is 2
    // wide with the usual delay.
    Type("MoveDelay", "0.5");
    MakeBoard(3, 1);
    Save("kept");
    struct Case {
        const char* Name;
        std::string Twin;
        const char* Why;
    };
    const Case cases[] = {
        {"damaged", half, "its braces don't pair up"},
        {"damaged", "", "it is empty"},
        {"damaged", "[]", "it names none of its fields"},
        {"remote", half, "its braces don't pair up"},
        {"remote", R"({"Exist":true})", "it names none of its fields"},
    };
    for (const Case& example : cases) {
        SCOPED_TRACE(example.Why);
        const std::string twin = std::string(example.Name) + ".debug.json";
        const bool onServer = std::string_view(example.Name) == "remote";
        if (onServer) {
            Server.Store("./Stage/" + twin, example.Twin);
        } else {
            Files::Write(LocalFile(twin), example.Twin);
        }
        // Loads a good pair first in each round, so there is a known target for OVERWRITE. The
        // name typed next shows whether the refused LOAD touched the field.
        Load("kept.json");
        Type("SaveFileNameInputField", "typed");
        Load(std::string(example.Name) + ".json", twin);
        const std::string failure = "Can't load " + twin + ": " + example.Why;
        EXPECT_THAT(TakeErrors(), ElementsAre(failure));
        EXPECT_EQ(Label("#Message"), failure);
        EXPECT_EQ(TextOf("WdithInputField"), "3");
        EXPECT_EQ(TextOf("MoveDelay"), "0.5");
        EXPECT_EQ(TextOf("SaveFileNameInputField"), "typed");
        // OVERWRITE still goes to the stage that was loaded last.
        PressFor("OverwriteButton", "Saved " + LocalFile("kept.json").string());
        // The damaged twin must keep its text: neither the refused LOAD nor the OVERWRITE of the
        // other stage may repair it.
        EXPECT_EQ(onServer ? Server.Read("./Stage/" + twin) : Files::Read(LocalFile(twin)),
                  example.Twin);
    }
    // A twin of no fields at all is one of defaults.
    Files::Write(LocalFile("damaged.debug.json"), " { } ");
    Load("damaged.json", "Loaded damaged.json");
    // 0.2 is the delay that a twin of defaults gives, in place of the 0.5 set before.
    EXPECT_EQ(TextOf("MoveDelay"), "0.2");
    fs::remove(LocalFile("damaged.debug.json"));
    // A twin that is truly missing is allowed, and the message says so.
    Load("damaged.json", "Loaded damaged.json without a twin");

    // An answer about the twin that says nothing is no word that it is missing.
    for (const std::string answer : {R"({"Exist":)", "{}"}) {
        SCOPED_TRACE(answer);
        // The server hangs up once it has spoiled a reply.
        Press("ConnectButton");
        Load("kept.json");
        List();
        Choose("StageFileListDropDown", "remote.json");
        // The first two replies are the answer about the stage and its text. The third, whether a
        // twin exists, is the spoiled one. Taken for "no", it would load the stage with default
        // settings.
        Server.SpoilReply(2, [&](const std::string&) { return DebugTcpFrame::Encode(answer); });
        PressFor("LoadButton",
                 "LOAD: the file server's answer about ./Stage/remote.debug.json is no");
        EXPECT_THAT(TakeErrors(), IsEmpty());
        EXPECT_EQ(TextOf("WdithInputField"), "3");
        PressFor("OverwriteButton", "Saved " + LocalFile("kept.json").string());
    }

    // Nor is a link that drops once the stage has come, before the twin is asked about.
    Press("ConnectButton");
    Load("kept.json");
    List();
    Choose("StageFileListDropDown", "remote.json");
    // Set on the server's side and read by the test, so it has to be atomic.
    std::atomic<bool> isStageAsked = false;
    // Passes the stage's text on unchanged. It is used for what follows a spoiled reply, the
    // hang-up.
    Server.SpoilReply(1, [&](const std::string& text) {
        isStageAsked = true;
        // So that the stage comes, and the link drops, between two frames.
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
        return DebugTcpFrame::Encode(text);
    });
    Press("LoadButton");
    ASSERT_TRUE(Game->StepUntil([&] { return isStageAsked.load(); }));
    // No frame runs during this second, so the text and the end of the link are both there when
    // the editor looks next.
    std::this_thread::sleep_for(std::chrono::seconds(1));
    EXPECT_TRUE(StepUntilMessage("LOAD: the file server is not connected")) << Label("#Message");
    EXPECT_EQ(TextOf("WdithInputField"), "3");
    PressFor("OverwriteButton", "Saved " + LocalFile("kept.json").string());
}

/// An endless editor connected to a server with two level tables, the first chosen.
class EndlessSaveTest : public StageEditorTest {
protected:
    // The finish times, 7 here and 1 in the other, tell which table ended up in a twin.
    static constexpr const char* Steep = R"({"Items":[{"ID":0,"Params":{"FinishTime":7}}]})";
    static constexpr const char* Calm = R"({"Items":[{"ID":0,"Params":{"FinishTime":1}}]})";

    void OpenConnected() {
        Server.Store("./EndlessLevel/steep.json", Steep);
        Server.Store("./EndlessLevel/calm.json", Calm);
        // Has the same name as a level table but lies in another folder, so the two must not be
        // mixed up.
        Server.Store("./EndlessGimmickTimeLayer/calm.json", R"({"Items":[{"ID":0}]})");
        Open("EndlessPlayStageEditor", "Endless");
        Press("ConnectButton");
        List();
        Choose("LevelFileListDropDown", "steep.json");
    }
    /// Presses SAVE under the name while the server holds back its replies.
    void SaveUnanswered(const std::string& name) {
        // Five frames give a save that didn't wait the chance to write its file. The server stays
        // silent afterwards, until the test lets it answer.
        Type("SaveFileNameInputField", name);
        PressUnanswered("SaveButton");
        Game->Step(5);
        ASSERT_FALSE(Files::Exists(LocalFile(name + ".json")));
    }
    static DebugStageEditorData TwinOf(const SavedPair& saved) {
        return FromJson<DebugStageEditorData>(saved.Twin);
    }
};

// SAVE takes the board, the settings, the name and the choice of tables at the press. What the
// designer does while the tables are fetched belongs to the next save.
TEST_F(EndlessSaveTest, ASaveWritesWhatWasOnScreenWhenItWasPressed) {
    OpenConnected();
    Type("GameOverOzonCount", "9");
    Press("ControlTab");
    Type("MoveDelay", "0.5");
    Press("TablesTab");
    SaveUnanswered("a");
    // A new board, a changed value and another table, while the save waits.
    MakeBoard(3, 3);
    Type("GameOverOzonCount", "1");
    Choose("LevelFileListDropDown", "calm.json");
    Type("SaveFileNameInputField", "typed later");
    Server.SetManner(FileServer::Manner::Answers);
    EXPECT_TRUE(StepUntilMessage("Saved " + LocalFile("a.json").string()));
    SavedPair saved = Saved("a", false);
    EXPECT_THAT(saved.Stage,
                testing::StartsWith(R"({"GameOverOzonCount":9,"Width":10,"Height":10)"));
    EXPECT_EQ(TwinOf(saved).FileName, "a");
    EXPECT_EQ(TwinOf(saved).MoveDelay, 0.5f);
    EXPECT_EQ(TwinOf(saved).EndlessPlayLevelDataFileName, "steep.json");
    EXPECT_EQ(TwinOf(saved).EndlessPlayLevelData.GetParamAt(0).FinishTime, 7);

    // LOAD of another stage while the tables come.
    Save("b");
    List();
    Choose("StageFileListDropDown", "b.json");
    MakeBoard(4, 4);
    Type("GameOverOzonCount", "6");
    Choose("LevelFileListDropDown", "steep.json");
    SaveUnanswered("c");
    // The LOAD replaces the whole editor state while "c" waits, and must neither be held up by it
    // nor leak into it.
    PressFor("LoadButton", "Loaded b.json");
    EXPECT_EQ(TextOf("WdithInputField"), "3");
    Server.SetManner(FileServer::Manner::Answers);
    EXPECT_TRUE(StepUntilMessage("Saved " + LocalFile("c.json").string()));
    saved = Saved("c", false);
    EXPECT_THAT(saved.Stage, testing::StartsWith(R"({"GameOverOzonCount":6,"Width":4,"Height":4)"));
    EXPECT_EQ(TwinOf(saved).FileName, "c");
    EXPECT_EQ(TwinOf(saved).EndlessPlayLevelData.GetParamAt(0).FinishTime, 7);
    // The other direction: the save of "c" must not have written its own table into the stage that
    // is loaded.
    EXPECT_EQ(TwinOf(Saved("b", false)).EndlessPlayLevelDataFileName, "calm.json");
}

// Saves of one file wait in line. The second has no table to fetch and could be written first, and
// the earlier one would then overwrite it with older content.
TEST_F(EndlessSaveTest, SavesOfOneFileAreWrittenInTheOrderInWhichTheyWerePressed) {
    OpenConnected();
    Type("GameOverOzonCount", "9");
    SaveUnanswered("a");
    // The later save awaits no table: only the order keeps the earlier one from the last word.
    Choose("LevelFileListDropDown", "None");
    Type("GameOverOzonCount", "1");
    Type("SaveFileNameInputField", "a");
    Press("SaveButton");
    Game->Step(5);
    // Neither save has written yet, though the second has all that it needs.
    EXPECT_FALSE(Files::Exists(LocalFile("a.json")));
    EXPECT_EQ(Label("#Message"),
              "Saving " + LocalFile("a.json").string() + ": waiting for the file server");
    Server.SetManner(FileServer::Manner::Answers);
    EXPECT_TRUE(StepUntilMessage("Saved " + LocalFile("a.json").string()));
    // More frames than the answer took, in case the first save were still to come.
    Game->Step(60);
    const SavedPair saved = Saved("a", false);
    // The count of 1 and the table "None" are those of the second press.
    EXPECT_THAT(saved.Stage, testing::StartsWith(R"({"GameOverOzonCount":1,)"));
    EXPECT_EQ(TwinOf(saved).EndlessPlayLevelDataFileName, "None");
}

// A waiting save must not be lost with its editor. It is written without the tables that haven't
// come, and the log names each of them.
TEST_F(EndlessSaveTest, ASaveThatWaitsIsWrittenAtOnceWhenTheEditorClosesOrTheAppQuits) {
    for (const bool quits : {false, true}) {
        SCOPED_TRACE(quits ? "quit" : "CLOSE");
        const std::string name = quits ? "quitting" : "closing";
        OpenConnected();
        Choose("Layer1FileListDropDown", "calm.json");
        Type("GameOverOzonCount", "5");
        SaveUnanswered(name);
        EXPECT_THAT(Label("#Message"), HasSubstr("waiting for the file server"));
        if (quits) {
            // Ends the game as quitting does, with no further frame in which an answer could
            // arrive.
            Game.reset();
        } else {
            Press("CloseButton");
        }
        const std::string lacks =
            fmt::format("it hadn't come when the {}", quits ? "app quit" : "editor closed");
        EXPECT_TRUE(Logged.Contains("without its level table steep.json: " + lacks));
        EXPECT_TRUE(Logged.Contains("without its gimmick layer 1 table calm.json: " + lacks));
        const SavedPair saved = Saved(name, false);
        EXPECT_THAT(saved.Stage, testing::StartsWith(R"({"GameOverOzonCount":5,)"));
        const DebugStageEditorData twin = TwinOf(saved);
        // The names are there so that the tables can be fetched later, while the content is empty.
        EXPECT_EQ(twin.EndlessPlayLevelDataFileName, "steep.json");
        EXPECT_THAT(twin.EndlessGimmickTimeDataFileNameArray,
                    ElementsAre("None", "calm.json", "None"));
        EXPECT_THAT(twin.EndlessPlayLevelData.Items, IsEmpty());
        if (!quits) {
            // The replies that come at last change nothing.
            Server.SetManner(FileServer::Manner::Answers);
            Game->WaitForScene(BaseStageEditor::CloseScene);
            Game->Step(30);
            EXPECT_EQ(Saved(name, false).Twin, saved.Twin);
        }
    }
}

// LOAD reads twins up to a fixed length, so SAVE has to refuse a longer one, naming the table that
// goes too far, before the stage or the twin is written.
TEST_F(EndlessSaveTest, ASaveThatLoadCouldNotReadIsRefusedBeforeAnyWrite) {
    // Builds a table of as many copies of the item as fit. The 3 allows for the comma before the
    // next item and the closing "]}".
    const auto items = [](std::string_view item, std::size_t bytes) {
        std::string text = R"({"Items":[)" + std::string(item);
        while (text.size() + item.size() + 3 <= bytes) (text += ',') += item;
        return text + "]}";
    };
    constexpr std::size_t longest = BaseStageEditor::LongestTwin;
    // Each empty item is written with its defaults, so the twin grows far beyond the table.
    Server.Store("./EndlessLevel/huge.json", items("{}", longest + 8));
    Server.Store("./EndlessGimmickTimeLayer/many.json", items("{}", longest));
    // Tables that fit the twin one by one, but not all together.
    Server.Store("./EndlessLevel/some.json",
                 items(R"({"ID":0,"Params":{"AscentOzonGauge":1,"FinishTime":2}})", longest / 3));
    Server.Store("./EndlessGimmickTimeLayer/some.json",
                 items(R"({"ID":0,"Params":{"Enable":true,"Interval":1,"SpawnCount":1,)"
                       R"("SpawnHoleTime":1,"OptionParam1":0,"OptionParam2":0}})",
                       longest / 3));
    OpenConnected();
    struct Case {
        bool ToServer;
        Names Choices;
        std::string Refusal;
    };
    const Case cases[] = {
        {false,
         {"huge.json"},
         fmt::format("its level table huge.json: it is longer than the {} bytes", longest)},
        {true, {"None", "many.json"}, "its gimmick layer 0 table many.json would take"},
        {false,
         {"some.json", "some.json", "some.json", "None"},
         "its gimmick layer 1 table some.json would take"},
    };
    const char* dropDowns[] = {"LevelFileListDropDown", "Layer0FileListDropDown",
                               "Layer1FileListDropDown", "Layer2FileListDropDown"};
    List();
    for (const Case& example : cases) {
        SCOPED_TRACE(example.Refusal);
        // The choices fill the level table and the three layers in that order. Lists that a case
        // doesn't mention keep what they had.
        for (std::size_t slot = 0; slot < example.Choices.size(); ++slot)
            Choose(dropDowns[slot], example.Choices[slot]);
        Type("SaveFileNameInputField", "big");
        if (example.ToServer) Press("SaveToServerToggle");
        PressFor("SaveButton", example.Refusal);
        if (example.ToServer) Press("SaveToServerToggle");
        EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr(example.Refusal)));
        EXPECT_THAT(Label("#Message"), testing::StartsWith("Can't save "));
        // Looks in both places, as one of the cases saves to the server.
        EXPECT_FALSE(Files::Exists(LocalFile("big.json")));
        EXPECT_EQ(Server.Read("./Endless/big.json"), "");
    }
}

// Tables that came with a loaded twin are kept in the editor and written back, even if the server
// is away or no longer has them. Any other choice lets them go.
TEST_F(EndlessSaveTest, OverwriteWritesBackTheTablesThatLoadRead) {
    OpenConnected();
    const SavedPair mine = Save("mine");
    Choose("LevelFileListDropDown", "calm.json");
    Save("b");

    // Offline, the lists offer nothing; the loaded tables are still the choice.
    Open("EndlessPlayStageEditor", "Endless");
    Load("mine.json");
    EXPECT_EQ(TextOf("LevelFileListDropDown"), "steep.json (as loaded)");
    EXPECT_EQ(TextOf("Layer0FileListDropDown"), "None");
    PressFor("OverwriteButton", "Saved");
    // The same text as before, although this editor hasn't been connected to the server.
    EXPECT_EQ(Saved("mine", false).Twin, mine.Twin);

    // A name that the server no longer has, loaded after a stage whose table it lists.
    const fs::path twinB = LocalFile("b.debug.json");
    std::string text = File::ReadText(twinB);
    // The first mention is the table's name, and the new one has the same 9 characters. The
    // content stays, so the twin now holds a table that the server can't supply.
    text.replace(text.find("calm.json"), 9, "gone.json");
    Files::Write(twinB, text);
    Press("ConnectButton");
    Load("mine.json");
    Load("b.json");
    EXPECT_EQ(TextOf("LevelFileListDropDown"), "gone.json (as loaded)");
    // LIST fills the list anew and must not drop the loaded choice, which isn't among the server's
    // names.
    List();
    EXPECT_EQ(TextOf("LevelFileListDropDown"), "gone.json (as loaded)");
    PressFor("OverwriteButton", "Saved");
    DebugStageEditorData twin = TwinOf(Saved("b", false));
    EXPECT_EQ(twin.EndlessPlayLevelDataFileName, "gone.json");
    EXPECT_EQ(twin.EndlessPlayLevelData.GetParamAt(0).FinishTime, 1) << "calm's, as loaded";

    // Another choice, "None" among them, replaces what was loaded.
    Choose("LevelFileListDropDown", "None");
    PressFor("OverwriteButton", "Saved");
    twin = TwinOf(Saved("b", false));
    EXPECT_EQ(twin.EndlessPlayLevelDataFileName, "None");
    // Here the content has to go with the name, or the old table would be saved under "None".
    EXPECT_THAT(twin.EndlessPlayLevelData.Items, IsEmpty());
    Load("mine.json");
    Choose("LevelFileListDropDown", "calm.json");
    PressFor("OverwriteButton", "Saved");
    // The loaded table had 7. The 1 shows that the newly chosen one was read from the server.
    EXPECT_EQ(TwinOf(Saved("mine", false)).EndlessPlayLevelData.GetParamAt(0).FinishTime, 1);
}

// A twin may hold a table's name without its content. A save then has to fetch the table, and must
// not mistake the empty one for what was loaded.
TEST_F(EndlessSaveTest, ATableThatATwinNamesButDoesntHoldIsReadAnewBySaves) {
    OpenConnected();
    Choose("Layer1FileListDropDown", "calm.json");
    Save("thin");
    // As a save that went without its tables leaves the twin.
    DebugStageEditorData twin = TwinOf(Saved("thin", false));
    // Empties the level table and the second layer and leaves both names as they are.
    twin.EndlessPlayLevelData = {};
    twin.EndlessGimmickTimeDataArray[1] = {};
    Files::Write(LocalFile("thin.debug.json"), ToJson(twin));

    Open("EndlessPlayStageEditor", "Endless");
    Load("thin.json", "Loaded thin without");
    EXPECT_EQ(Label("#Message"),
              "Loaded thin without the content of tables that its twin names, which a save reads "
              "anew from the file server: its level table steep.json, its gimmick layer 1 table "
              "calm.json");
    // The lists show the difference too: "(content missing)" in place of "(as loaded)".
    EXPECT_EQ(TextOf("LevelFileListDropDown"), "steep.json (content missing)");
    EXPECT_EQ(TextOf("Layer1FileListDropDown"), "calm.json (content missing)");
    // Offline, it says what it writes the stage without.
    PressFor("OverwriteButton", "OVERWRITE: saved");
    EXPECT_THAT(Label("#Message"),
                HasSubstr("without its level table steep.json: the file server is not connected"));
    // The name has to survive this save, as it is all that is left to fetch the table by.
    EXPECT_EQ(TwinOf(Saved("thin", false)).EndlessPlayLevelDataFileName, "steep.json");

    Press("ConnectButton");
    PressFor("OverwriteButton", "Saved");
    twin = TwinOf(Saved("thin", false));
    EXPECT_EQ(twin.EndlessPlayLevelDataFileName, "steep.json");
    // Now the content is back, from the server, for both tables.
    EXPECT_EQ(twin.EndlessPlayLevelData.GetParamAt(0).FinishTime, 7);
    EXPECT_EQ(twin.EndlessGimmickTimeDataArray[1].Items.size(), 1u);
    Load("thin.json");
    EXPECT_EQ(TextOf("LevelFileListDropDown"), "steep.json (as loaded)");

    // Nor is a name read that leads out of the tables' folder.
    twin.EndlessPlayLevelDataFileName = "../Endless/thin.json";
    twin.EndlessPlayLevelData = {};
    Files::Write(LocalFile("thin.debug.json"), ToJson(twin));
    Load("thin.json", "Loaded thin without");
    const std::string refusal =
        "Can't save: the level table ../Endless/thin.json that the loaded twin names lies outside "
        "EndlessLevel";
    PressFor("OverwriteButton", refusal);
    EXPECT_THAT(TakeErrors(), ElementsAre(refusal));
}

// While a file waits to be written, what LOAD would read is already out of date. It is refused
// until the save is done, also under another name that leads to the same file.
TEST_F(EndlessSaveTest, ALoadOfAFileThatASaveIsToWriteIsRefused) {
    OpenConnected();
    Choose("LevelFileListDropDown", "None");
    Type("GameOverOzonCount", "1");
    Save("a");
    // The save writes through links to its files, as LOAD reads through them.
    fs::create_symlink("a.json", LocalFile("b.json"));
    fs::create_symlink("a.debug.json", LocalFile("b.debug.json"));
    List();
    Choose("LevelFileListDropDown", "steep.json");
    Type("GameOverOzonCount", "9");
    PressUnanswered("SaveButton");
    for (const std::string name : {"b.json", "a.json"}) {
        Choose("StageFileListDropDown", name);
        PressFor("LoadButton",
                 "Can't load " + name + ": its save is still waiting for the file server");
    }
    // The refused loads left the screen as it was; the file still has the older 1.
    EXPECT_EQ(TextOf("GameOverOzonCount"), "9");
    Server.SetManner(FileServer::Manner::Answers);
    EXPECT_TRUE(
        Game->StepUntil([&] { return Logged.Contains("Saved " + LocalFile("a.json").string()); }));
    PressFor("LoadButton", "Loaded a.json");
    // The file now has what the waiting save held, and LOAD may read it.
    EXPECT_EQ(TextOf("GameOverOzonCount"), "9");

    // A save of the server's file, pressed while LOAD reads it, is written between the stage and
    // its twin.
    Server.Store("./Endless/far.json", Saved("a", false).Stage);
    Server.Store("./Endless/far.debug.json", Saved("a", false).Twin);
    List();
    Choose("StageFileListDropDown", "far.json");
    PressUnanswered("LoadButton");
    Game->Step(5);
    // These steps are done while LOAD still waits for its first answer. The save needs the same
    // server, so its write falls in the middle of the reading.
    Type("GameOverOzonCount", "4");
    Type("SaveFileNameInputField", "far");
    Press("SaveToServerToggle");
    Press("SaveButton");
    Press("SaveToServerToggle");
    Server.SetManner(FileServer::Manner::Answers);
    EXPECT_TRUE(Game->StepUntil(
        [&] { return Label("#Message").starts_with("Can't load far.json: it was saved"); }));
    // The first two errors come from the refusals above. The third is for a pair whose halves
    // would belong to different saves.
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("its save is still waiting"),
                                          HasSubstr("its save is still waiting"),
                                          HasSubstr("it was saved while it was read")));
    EXPECT_THAT(Server.Read("./Endless/far.json"),
                testing::StartsWith(R"({"GameOverOzonCount":4,)"));
    Choose("StageFileListDropDown", "far.json");
    // Typed so that the 4 shown after LOAD must have come from the server's file.
    Type("GameOverOzonCount", "1");
    PressFor("LoadButton", "Loaded far.json");
    EXPECT_EQ(TextOf("GameOverOzonCount"), "4");
}

// These are all valid JSON but have no field of a level table, as if the answer belonged to
// another request. Each is treated as a table that couldn't be had, not as an empty one.
TEST_F(EndlessSaveTest, AnAnswerThatIsNoTableIsLeftOutOfTheSave) {
    OpenConnected();
    Type("SaveFileNameInputField", "odd");
    for (const std::string text :
         {"{}", "[]", R"({"Exist":true})", R"({"FileList":["steep.json"]})"}) {
        SCOPED_TRACE(text);
        Server.Store("./EndlessLevel/steep.json", text);
        PressFor("SaveButton", "SAVE: saved ");
        // The message is compared in full, so the reason must be this one and not a lost link.
        EXPECT_EQ(Label("#Message"),
                  "SAVE: saved " + LocalFile("odd.json").string() +
                      " without its level table steep.json: it names none of its fields");
        EXPECT_THAT(TwinOf(Saved("odd", false)).EndlessPlayLevelData.Items, IsEmpty());
    }
}

// Replies carry no mark of their request, so one answer too many would shift all that follow. An
// answer that doesn't fit must be refused, and the next action must get its own answers again.
TEST_F(EndlessSaveTest, AnAnswerToAnotherRequestIsRefusedAndPutsTheLinkBackInStep) {
    OpenConnected();
    const SavedPair mine = Save("mine");
    Server.Store("./Endless/remote.json", mine.Stage);
    Server.Store("./Endless/remote.debug.json", mine.Twin);
    List();
    Choose("StageFileListDropDown", "remote.json");
    struct Case {
        const char* Button;
        /// The answers that the server gives before it falls one behind.
        int GoodReplies;
        std::string Refusal;
    };
    // The order matters for the last case: the answer that is repeated there is the one that the
    // save at the end of the round before it received.
    const Case cases[] = {
        // The table's text is the answer about the table.
        {"SaveButton", 1,
         "SAVE: saved " + LocalFile("mine.json").string() +
             " without its level table steep.json: it names none of its fields"},
        // The stage's text is the answer about the stage.
        {"LoadButton", 1, "Can't load remote.json: it names none of its fields"},
        // The answer about the twin is the stage's text.
        {"LoadButton", 2,
         "LOAD: the file server's answer about ./Endless/remote.debug.json is no ExistFileData: "
         "it names none of its fields"},
        // The twin's text is the answer about the twin.
        {"LoadButton", 3, "Can't load remote.debug.json: it names none of its fields"},
        // The list is the text of the table that the last save read.
        {"ListButton", 0, "LIST: the file server's list of ./Endless is no list of files: "},
    };
    for (const Case& example : cases) {
        SCOPED_TRACE(example.Refusal);
        // After this many good replies the server sends its last one again, so from then on each
        // request gets the answer to the one before it.
        Server.RepeatReply(example.GoodReplies);
        PressFor(example.Button, example.Refusal);
        EXPECT_THAT(Label("#Message"), testing::StartsWith(example.Refusal));
        // Some of these refusals are logged as errors and others aren't, so the log is cleared
        // without a check.
        TakeErrors();
        // The answers match their requests again.
        PressFor("SaveButton", "Saved " + LocalFile("mine.json").string());
        // A full save right after the mix-up, without a press of CONNECT, gives the same twin as
        // before it.
        EXPECT_EQ(Saved("mine", false).Twin, mine.Twin);
    }
    List();
    EXPECT_EQ(TextOf("StageFileListDropDown"), "--- server data");
    Choose("StageFileListDropDown", "remote.json");
    PressFor("LoadButton", "Loaded remote.json");
}

// What LOAD accepts must also be possible to save again. A twin that is short on disk but would
// grow beyond the bound when written is therefore refused at LOAD.
TEST_F(StageEditorTest, LoadRefusesATwinThatASaveWouldRefuse) {
    constexpr std::size_t longest = BaseStageEditor::LongestTwin;
    Open("EndlessPlayStageEditor", "Endless");
    MakeBoard(3, 3);
    Save("a");
    MakeBoard(2, 2);
    Save("kept");
    // A level table that the twin keeps, and writes back, with items as a save writes them.
    auto twin = FromJson<DebugStageEditorData>(Saved("a", false).Twin);
    twin.EndlessPlayLevelDataFileName = "steep.json";
    // Puts the items into the empty list of the level table. The search starts at that table's
    // name, since other tables have a list too, and 9 is the length of the text searched for.
    const auto withItems = [&](std::string_view item, std::size_t count) {
        std::string text = ToJson(twin);
        const std::size_t at = text.find(R"("Items":[)", text.find("EndlessPlayLevelData\":")) + 9;
        std::string items(item);
        for (std::size_t i = 1; i < count; ++i) (items += ',') += item;
        return text.insert(at, items);
    };
    const std::string item = R"({"ID":1,"Params":{"AscentOzonGauge":1,"FinishTime":2}})";
    // The 3 are the byte order mark that a local file starts with. n items with commas between
    // them take n * (size + 1) - 1 bytes, which gives the count used below.
    const std::size_t room = longest - 3 - ToJson(twin).size();
    // As full as the file of a save can be, but for a few bytes.
    const std::string full = withItems(item, (room + 1) / (item.size() + 1));
    // These two make sure that the twin is nearly full: it fits, and two more items would not.
    ASSERT_LE(full.size() + 3, longest);
    ASSERT_GT(full.size() + 3 + 2 * item.size(), longest);

    struct Case {
        std::string Twin;
        std::string Refusal;
    };
    // The first takes about 60,000 bytes for its items but would be far longer written out. The
    // second is a good twin followed by blanks, too long as a file whatever it says.
    const Case cases[] = {
        // Written back, each item would hold every field.
        {withItems("{}", 20000),
         fmt::format("Can't load a.debug.json: saved again, it would be longer than the {} bytes "
                     "that LOAD reads",
                     longest)},
        {full + std::string(longest, ' '),
         fmt::format("{}: it is longer than the {} bytes that it can be",
                     LocalFile("a.debug.json").string(), longest)},
    };
    for (const Case& example : cases) {
        SCOPED_TRACE(example.Refusal);
        Files::Write(LocalFile("a.debug.json"), example.Twin);
        // Loads the 2 x 2 stage first, so the width shows whether the refused one, 3 wide, was
        // applied.
        Load("kept.json");
        Load("a.json", example.Refusal);
        EXPECT_THAT(TakeErrors(), ElementsAre(example.Refusal));
        EXPECT_EQ(TextOf("WdithInputField"), "2");
    }

    Files::Write(LocalFile("a.debug.json"), full);
    Load("a.json");
    EXPECT_EQ(TextOf("LevelFileListDropDown"), "steep.json (as loaded)");
    PressFor("OverwriteButton", "Saved");
    // The largest twin that fits goes through LOAD and OVERWRITE without a change.
    EXPECT_EQ(Saved("a", false).Twin, full);
    // Under a longer name, the twin no longer fits.
    const std::string longer = "a" + std::string(2 * item.size(), 'a');
    Type("SaveFileNameInputField", longer);
    PressFor("SaveButton", "Can't save");
    EXPECT_THAT(TakeErrors(),
                ElementsAre(fmt::format("Can't save {}: it would be longer than the {} bytes that "
                                        "LOAD reads",
                                        LocalFile(longer + ".debug.json").string(), longest)));
    EXPECT_FALSE(Files::Exists(LocalFile(longer + ".json")));
    EXPECT_FALSE(Files::Exists(LocalFile(longer + ".debug.json")));
}

// Loading a stage that has no twin must reset what a twin would set. Otherwise the settings of the
// stage loaded before would be saved with this one.
TEST_F(StageEditorTest, AStageWithoutATwinLoadsWithWhatATwinSetsAsANewEditorHasIt) {
    Server.Store("./EndlessLevel/steep.json", R"({"Items":[]})");
    for (const auto& [scene, folder] : Editors) {
        SCOPED_TRACE(scene);
        Open(scene, folder);
        // The twin of an editor in which nothing was changed, kept as the measure. The file itself
        // is removed, so the stage stands alone.
        const std::string fresh = Save("bare").Twin;
        fs::remove(LocalFile("bare.debug.json"));
        Press("ConnectButton");
        List();
        MakeBoard(2, 2);
        // Just the endless editor has a level table to choose, which gives it one more setting to
        // forget.
        if (std::string_view(scene) == "EndlessPlayStageEditor") {
            Choose("LevelFileListDropDown", "steep.json");
        }
        Press("ControlTab");
        Type("MoveDelay", "0.5");
        Press("IsEnableUploadPlayLog");
        Save("tuned");
        // Loads the changed settings from a file as well, so that they count as loaded and not
        // merely typed when the bare stage follows.
        Load("tuned.json");
        Load("bare.json", "Loaded bare.json without a twin");
        PressFor("OverwriteButton", "Saved");
        // As a new editor has them.
        EXPECT_EQ(Saved("bare", false).Twin, fresh);
    }
}

}  // namespace
}  // namespace Kovra
