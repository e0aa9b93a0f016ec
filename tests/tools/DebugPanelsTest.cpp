/*
 * Checks the parts behind the debug panels: paths cut down to resource names, the text that
 * describes a stage, the flag that tells an expected disconnection from a surprise, and the copy
 * of a picked piece. The first three need no running game. The last drives a real one until a
 * piece is in hand.
 */
#include "actors/players/ActorPlayer.h"
#include "board/game/CurrentGame.h"
#include "board/pieces/TetriminoBase.h"
#include "foundation/tables/StageTables.h"
#include "support/EngineTest.h"
#include "support/Hand.h"
#include "tools/files/File.h"
#include "tools/panels/BattlePanels.h"
#include "tools/panels/DebugTetriminoRenderer.h"
#include "tools/panels/StagePropertyUI.h"

namespace Kovra {
namespace {

TEST(DebugFileTest, AResourcePathIsWhatFollowsTheResourcesFolder) {
    const auto convert = &Debug::IO::File::ConvertAssetFullPathToResourcesPath;
    // A file right under the folder keeps its leading slash, "/top", while a deeper one has none.
    EXPECT_EQ(convert("C:\\game\\Resources\\Log\\Single\\a.b.json"), "Log/Single/a.b");
    EXPECT_EQ(convert("/data/Resources/top.json"), "/top");
    EXPECT_THAT([&] { convert("/data/top.json"); }, ThrowsWith("/data/top.json"));
}

TEST(DebugPanelsTest, AStageIsNumberedAmongThoseOfItsArea) {
    using Debug::DebugStageLoad::StagePropertyUI;
    const auto table = FromJson<StageDatas>(R"({"Items":[
        {"ID":102,"Params":{"area_id":"1","description":"Gas"}},
        {"ID":105,"Params":{"area_id":"1"}}, {"ID":209,"Params":{"area_id":"2"}}]})");
    // Stage 2 of area 1 is ID 102. The total is 5 because the area's highest ID is 105, though two
    // of its records are given, and 209 belongs to area 2.
    EXPECT_EQ(StagePropertyUI::PramToText(&table, "1", 2), "ステージ数 \n2/5\n\n説明 \nGas");
    EXPECT_THAT(StagePropertyUI::PramToText(&table, "1", 9), testing::HasSubstr(".タイトル"));
    EXPECT_THAT(StagePropertyUI::PramToText(nullptr, "1", 2), testing::HasSubstr(".\nタイトル"));
}

TEST(DebugPanelsTest, OnlyAnUnexpectedDisconnectionAsksForTheWindow) {
    Debug::Battle::ConnectServer link;
    // The first call uses up the flag. The second finds it down, so it counts as unexpected and
    // asks for the window.
    link.IsDisconnect = true;
    link.OnDisconnectedFramServer();
    EXPECT_FALSE(link.IsDisconnect || link.IsDisplayWindow);
    link.OnDisconnectedFramServer();
    EXPECT_TRUE(link.IsDisconnect && link.IsDisplayWindow);
}

using DebugTetriminoRendererTest = LoggedTest;

TEST_F(DebugTetriminoRendererTest, KeepsOneCopyOfThePickedPiece) {
    DriverOptions options;
    options.Scene = "SinglePlay";
    Driver game(options);
    Hand hand(game);
    hand.WaitForStart();
    const HolderID slot = Hand::View().Player().Holders.front().ID;
    hand.WaitForSlot(slot);
    hand.Carry(slot, {3, 3});

    const IActorController& controller = *CurrentGame::User(PlayerType::I)->OwnerController;
    Debug::Tetrimino::DebugTetriminoRenderer renderer(controller);
    // There is no copy yet, and turning nothing must do no harm.
    renderer.TryRotateion(1);
    renderer.CreateCloneTetrimino(controller);
    const Ref<TetriminoBase> first = renderer.CloneTetrimino;
    renderer.CreateCloneTetrimino(controller);
    renderer.TryRotateion(3);
    // After this frame the reference to the first copy reads false, which shows that the second
    // replaced it.
    game.Step();
    EXPECT_FALSE(first);
    EXPECT_EQ(renderer.CloneTetrimino->RotateCount(), 3);
}

}  // namespace
}  // namespace Kovra
