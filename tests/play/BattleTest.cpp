/*
 * Plays battles in which the other side is a script that talks to the game over a real local
 * connection. Tests queue messages with the Send helpers, call Deliver so that the link takes them
 * in, and then step the game and look at the board, the link's state or the log. The partner's
 * moves are pad records numbered by frame, and the game can advance its delayed simulation just as
 * far as those records reach. The numbering lasts for a whole test.
 */
#include <thread>

#include <fmt/format.h>

#include "board/game/BaseGameData.h"
#include "engine/core/World.h"
#include "engine/services/network/Tcp.h"
#include "engine/ui/graphics/Text.h"
#include "modes/battle/BattleLink.h"
#include "modes/battle/BattlePlayProcessor.h"
#include "modes/battle/Server.h"
#include "play/TwoSidesTest.h"
#include "presentation/Heard.h"

namespace Kovra {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using Flag = GamePadData::GamePadFlag;

/// A battle against a scripted partner on a real connection.
class BattleTest : public TwoSidesTest {
protected:
    void Connect() {
        DriverOptions options{.Scene = "BattlePlay", .Seed = 1, .DataFolder = Data.Path()};
        // Port 0 lets the system choose a free one, so the actual number has to be read from the
        // link once the scene has run a step.
        options.Launch.BattleLinkPort = 0;
        Finger.emplace(Game.emplace(options));
        Game->Step();
        _partner = TcpConnection::Connect(
            "127.0.0.1", World::FindFirst<BattleLink>()->Port().value(), std::chrono::seconds(5));
    }

    void StartBattle(const Rows& theirView, float playTime = 90) {
        Connect();
        SendBoard(MakeBoard(theirView, playTime));
        // The first four numbers seed the partner's side and the last four this side. The final
        // one is the largest 64-bit value, which would be damaged if it passed through a
        // floating-point number.
        Send("_RecieveRandomSeed", "[1,2,3,4],[5,6,7,18446744073709551615]");
        // Both flags are needed: with just one of them the game is built but its clock stays at 0.
        Send("_SetFinishLoadBattlePlayScene", "0");
        Send("_SetFinishLoadBattlePlayScene", "1");
        Deliver();
        Finger->WaitForStart();
    }

    void SendBytes(std::string_view bytes) { _partner->Send(bytes); }

    void Send(std::string_view call, std::string_view args) {
        // The arguments are pasted into the JSON array unquoted, so "1" arrives as [1] and a text
        // must bring its own quotes.
        SendBytes(DebugTcpFrame::Encode(fmt::format(R"({{"Call":"{}","Args":[{}]}})", call, args)));
    }

    void SendBoard(const MultiPlayStageData& stage) {
        // The stage travels as JSON inside a JSON string; the debug format adds the quotes and
        // escapes the inner ones.
        Send("_RecieveGameFieldData", fmt::format("{:?}", ToJson(stage)));
    }

    void SendRecord(const GamePadData& record) {
        Send("_RecieveEnemyGamePadData",
             fmt::format("[{}]", fmt::join(record.CreateSendData(), ",")));
    }

    /// Sends the same record for each of the partner's next frames.
    void SendFrames(int count, GamePadData record = {}) {
        for (int i = 0; i < count; ++i) {
            // The counter carries on between calls, so 20 frames followed by 400 cover 0 to 19 and
            // then 20 to 419 without a gap.
            record.FixFrame = static_cast<std::int16_t>(_nextFrame++);
            SendRecord(record);
        }
    }

    /// The partner takes the slot's piece to a cell of its own view, and lets go.
    void SendMove(HolderID slot, Point2DData cell) {
        // A move takes 5 + 1 + 4 + 1 = 11 frames: idle, touching the slot, staying over the cell
        // and letting go there.
        SendFrames(5);
        SendFrames(1, {.TetriminoHolderID = slot,
                       .StateFlag = Flag::IsTouch | Flag::IsTouchDown | Flag::IsOnTetriminoHolder});
        SendFrames(4, {.TileIndex = cell, .StateFlag = Flag::IsTouch | Flag::IsOnTile});
        SendFrames(1, {.TileIndex = cell, .StateFlag = Flag::IsTouchUp | Flag::IsOnTile});
    }

    /// Has the link take all that was sent, in no game time, however long the network takes.
    void Deliver() {
        // The start flag serves as a marker. It is cleared here and set again by a message sent
        // last, and since TCP keeps the order, its return means that everything before it has been
        // handled. Polling the link directly avoids stepping the game. The limit allows at least
        // ten seconds before the test fails.
        Link().IsStartGame = false;
        Send("_SetStartGame", "");
        for (int tries = 0; !Link().IsStartGame; ++tries) {
            ASSERT_LT(tries, 10'000);
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
            World::FindFirst<BattleLink>()->Poll();
        }
    }

    static Server& Link() { return *Server::Instance(); }
    static std::string StatusText() {
        return World::FindObject("Status", true)->GetComponent<Text>()->Value;
    }
    static BattlePlayProcessor& Battle() { return *Link().BattlePlayProcessor; }
    // How many frames the delayed simulation is behind the clock.
    static int Lag() { return CurrentGame::Clock()->FixFrame - Battle().DelayFixFrame; }

    std::vector<std::string> Dropped() const {
        std::vector<std::string> lines = Logged.Lines(Log::Level::Warning);
        std::erase_if(lines, [](const std::string& line) {
            return !line.starts_with("The battle link dropped");
        });
        return lines;
    }

    // Given as the partner sees it. On this side the board is turned by half and the colours are
    // swapped, so these two cells show up as R at the right end of the bottom row.
    const Rows Corner{"XX....", "......", "......", "......", "......", "......"};

private:
    std::unique_ptr<TcpConnection> _partner;
    int _nextFrame = 0;
};

TEST_F(BattleTest, WithoutAPortNothingListensAndTheLobbyLeadsBack) {
    Game.emplace(DriverOptions{.Scene = "BattlePlay"});
    Game->Step(30);
    EXPECT_FALSE(World::FindFirst<BattleLink>()->Port());
    EXPECT_GT(Heard::Volume("Map"), 0) << "the lobby has a tune";
    Game->Press("CloseButton");
    Game->WaitForScene("StandAloneTitle");
    EXPECT_TRUE(World::FindFirst<Server>()) << "the link's end outlives its screen";
}

TEST_F(BattleTest, TheLinksEndKeepsItsOwnObjectAcrossLoads) {
    Game.emplace(DriverOptions{.Scene = "StandAloneTitle"});
    const Ref<Server> link = SceneObject::Create("Bare")->AddComponent<Server>();
    Game->Step();
    World::Get().LoadScene("StandAloneTitle", LoadMode::Single);
    // A single load removes the objects of the old scene, so the reference stays valid just
    // because the component keeps its object.
    EXPECT_TRUE(link) << "nothing but the link's end keeps its object";
}

TEST_F(BattleTest, TheLobbySaysWhyThePartnersBoardWasRefused) {
    Connect();
    Game->Step();
    EXPECT_EQ(StatusText(), "A partner is here!\nWaiting for the board");
    SendBoard(MakeBoard(Corner, 1e9f));
    Deliver();
    // Deliver takes no game time, so the lobby needs a step to show the new text.
    Game->Step();
    EXPECT_THAT(StatusText(),
                testing::AllOf(testing::StartsWith("The partner's data was refused:\n"),
                               HasSubstr("PlayTime is 1000000000")));
}

TEST_F(BattleTest, TheGameIsBuiltFromThePartnersSeedsAndBoardAndRunsOnceBothSidesHaveLoaded) {
    Connect();
    SendBoard(MakeBoard({"X..", "..R", "..."}));
    Deliver();
    Game->Step(30);
    EXPECT_FALSE(GameView::Read());

    Send("_RecieveRandomSeed", "[1,2,3,4],[5,6,7,18446744073709551615]");
    Send("_SetFinishLoadBattlePlayScene", "1");
    Deliver();
    Finger->WaitForStart();
    Game->Step(30);
    // The half turn sends the partner's X at the top left to the bottom right as R, and its R at
    // the right of the middle row to the left as X.
    EXPECT_THAT(Picture(), ElementsAre("...", "X..", "..R"));
    EXPECT_THAT(View().Sides[0].Seeds, ElementsAre(5, 6, 7, UINT64_MAX));
    EXPECT_THAT(View().Sides[1].Seeds, ElementsAre(1, 2, 3, 4));
    // 30 records for each of the 90 seconds, plus 60 more.
    EXPECT_EQ(Link().EnemyGamePadDataList.size(), 2760);
    EXPECT_EQ(View().Time, 0);

    Send("_SetFinishLoadBattlePlayScene", "0");
    Deliver();
    Game->Step(31);
    EXPECT_NEAR(View().Time, 1, 0.04);
    EXPECT_GT(Heard::Volume("Versus"), 0);
    EXPECT_EQ(Heard::Volume("Map"), -1) << "the game's tune takes the lobby's place";
}

TEST_F(BattleTest, BothSidesPutAPiece) {
    StartBattle(Corner);
    // Fixes the rival's piece, so the outcome does not depend on the seeds.
    Rival().FindHolderConterller(First).As<TetriminoHolderController>()->SetTetriminoFromType(
        Shape::O);
    SendMove(First, {1, 2});
    SendFrames(200);
    Deliver();
    Game->Step(60);
    // The partner's cell (1, 2) is (5 - 1, 5 - 2) = (4, 3) here, the upper left cell of the new R
    // block.
    EXPECT_THAT(Picture(), ElementsAre("......", "......", "......", "....RR", "....RR", "....RR"));

    Deal(Shape::O);
    Finger->Carry(First, {2, 2}, 12);
    Finger->LetLand();
    // Besides the four cells of the piece, the R at (4, 3) beside it has turned to X.
    EXPECT_THAT(Picture(), ElementsAre("......", "......", "..XX..", "..XXXR", "....RR", "....RR"));
}

TEST_F(BattleTest, ThePartnersStrongAttackIsFoughtOutAndThenPut) {
    StartBattle(Corner);
    Rival().Status().SetSpAttackExp(1);
    SendMove(Special, {3, 3});
    SendFrames(600);
    Deliver();
    ASSERT_TRUE(Game->StepUntil([] { return World::FindObject("Ask") != nullptr; }, 200));
    Game->Tap({60, 1000});
    ASSERT_TRUE(Game->StepUntil([] { return !Duel().IsPlayDuelGame(); }, 260));
    // The two corner cells plus nine put by the attack.
    EXPECT_TRUE(Game->StepUntil([] { return View().Count(TileStateFlag::Enemy) == 2 + 9; }, 5));
}

TEST_F(BattleTest, TheGameWaitsForAStalledPartnerAndCatchesUpWithoutLosingInput) {
    StartBattle(Corner);
    SendFrames(20);
    Deliver();
    Game->Step(40);
    Deal(Shape::O);
    Finger->Carry(First, {2, 4}, 12);
    Game->Up();
    Game->Step(40);
    // Records 0 to 19 have been used up, so the simulation waits at frame 20 however many steps
    // the game takes. The move made meanwhile has to wait for it.
    EXPECT_EQ(Battle().DelayFixFrame, 20);
    EXPECT_FALSE(View().Player().Held);

    SendFrames(400);
    Deliver();
    Game->Step(10);
    const int before = Battle().DelayFixFrame;
    Game->Step();
    // While behind, the simulation covers two frames per step. It stops gaining once the lag is
    // down to 7, as checked below.
    EXPECT_EQ(Battle().DelayFixFrame, before + 2);
    Game->Step(100);
    EXPECT_EQ(Lag(), 7);
    EXPECT_EQ(Picture()[5], "....XR") << "turned by the move made during the stall";
}

TEST_F(BattleTest, AGameThatOutlastsItsRecordsStillEnds) {
    StartBattle(Corner, 1);
    // One second of play has room for 30 + 60 = 90 records, so the last one finds no place.
    SendFrames(91);  // one more than there is room for
    Deliver();
    Game->Step(10);
    Game->Press("PauseButton");
    // A longer wait than the 90 records cover, after which the game must still come to its end.
    Game->Step(120);
    Game->PressWhenReady("ResumeButton");
    EXPECT_TRUE(Game->StepUntil([] { return View().IsFinished; }, 60));
}

TEST_F(BattleTest, AGameEndsEvenIfThePartnerFallsSilentInADuel) {
    StartBattle(Corner, 5);
    Rival().Status().SetSpAttackExp(1);
    SendMove(Special, {3, 3});
    SendFrames(40);
    Deliver();
    Game->Step(200);
    ASSERT_TRUE(Duel().IsPlayDuelGame());
    // The move's 11 frames and the 40 idle ones make 51, and there the simulation stops for lack
    // of records.
    EXPECT_EQ(Battle().DelayFixFrame, 51);
    Game->WaitForScene("MultiPlayResult");
}

TEST_F(BattleTest, ItCanBeGivenUpWhileThePartnerIsStillLoading) {
    Connect();
    SendBoard(MakeBoard(Corner));
    Send("_RecieveRandomSeed", "[1,2,3,4],[5,6,7,8]");
    // Neither loading flag has been sent, so the game is built but its clock has not started.
    Deliver();
    Finger->WaitForStart();
    Game->Step(30);
    for (const char* button : {"PauseButton", "RetireButton", "RetireYesButton"})
        Game->PressWhenReady(button);
    Game->WaitForScene("MultiPlayResult");
}

TEST_F(BattleTest, FaultyMessagesAreDroppedWithALineEachAndChangeNothing) {
    StartBattle(Corner);
    const auto board = Link().GetBattlePlayStageData();
    SendRecord({.FixFrame = 0, .TileIndex = {6, 0}, .StateFlag = Flag::IsOnTile});
    SendRecord(
        {.FixFrame = 0, .TetriminoHolderID = HolderID(9), .StateFlag = Flag::IsOnTetriminoHolder});
    SendBoard(MakeBoard(Corner, 1e9f));
    const std::pair<const char*, const char*> calls[] = {
        {"_RecieveEnemyGamePadData", "[0,0,0,0,0,0,0,0,0,0,0]"},
        {"_RecieveEnemyGamePadData", "[256,0,0,0,0,0,0,0,0,0,0,0]"},
        {"_SetFinishLoadBattlePlayScene", "2"},
        {"_SetFinishLoadBattlePlayScene", "-1"},
        {"_RecieveGameFieldData", R"("{\"Width\":3,\"Height\":3}")"},
        {"_RecieveGameFieldData", "7"},
        {"_RecieveRandomSeed", "[9,9,9,9],[9,9,9]"},
        {"_RecieveRandomSeed", "[9,9,9,9]"},
        {"SendGameTime", ""},
    };
    for (const auto& [call, args] : calls) Send(call, args);
    // Two complete frames with their lengths in front, one holding broken JSON and the other a
    // list instead of a call. The oversized frame after them is the third fault sent as raw bytes.
    SendBytes("2:{]2:[]");
    SendBytes(DebugTcpFrame::Encode(std::string(DebugTcpFrame::MaxPayloadSize + 32, ' ')));
    // The marker arrives behind the faulty frames, so getting through here also shows that the
    // stream is still read correctly after them.
    Deliver();

    // Three refused by the helpers' messages, one for each listed call, and three sent as raw
    // bytes.
    EXPECT_EQ(Dropped().size(), 3 + std::size(calls) + 3);
    EXPECT_THAT(Dropped().front(), HasSubstr("no cell (6, 0)"));
    // The well-formed records above aimed at frame 0, so an empty place there shows that none was
    // stored.
    EXPECT_FALSE(Link().EnemyGamePadDataList[0]);
    EXPECT_EQ(Link().GetBattlePlayStageData(), board);
    EXPECT_THAT(*Link().GetEnemyRandomSeedArray(), ElementsAre(1, 2, 3, 4));
}

TEST_F(BattleTest, APadRecordIsTakenOnlyAtExactlyTwelveBytes) {
    StartBattle(Corner);
    // Each length carries its own frame, so that a taken record shows where it went.
    const std::pair<std::size_t, bool> lengths[] = {
        {0, false}, {11, false}, {12, true}, {13, false}, {24, false}};
    for (std::int16_t frame = 0; const auto& [length, isTaken] : lengths) {
        // Starts as zeros: 11 bytes cut the record short, while 13 and 24 pad it. Even 24, twice
        // the proper size, must not be read as two records.
        std::vector<std::uint8_t> bytes(length);
        const GamePadWireRecord record = GamePadData{.FixFrame = frame++}.CreateSendData();
        std::copy_n(record.begin(), std::min(length, record.size()), bytes.begin());
        Send("_RecieveEnemyGamePadData", fmt::format("[{}]", fmt::join(bytes, ",")));
    }
    Deliver();

    std::vector<std::string> dropped;
    for (std::size_t frame = 0; frame < std::size(lengths); ++frame) {
        const auto& [length, isTaken] = lengths[frame];
        EXPECT_EQ(Link().EnemyGamePadDataList[frame].has_value(), isTaken) << length << " bytes";
        if (!isTaken)
            dropped.push_back(fmt::format("A pad record has 12 bytes, but {} arrived", length));
    }
    const std::vector<std::string> lines = Dropped();
    // Stops here on a mismatch, because the loop below uses one index for both lists.
    ASSERT_EQ(lines.size(), dropped.size());
    for (std::size_t i = 0; i < lines.size(); ++i) EXPECT_THAT(lines[i], HasSubstr(dropped[i]));
}

}  // namespace
}  // namespace Kovra
