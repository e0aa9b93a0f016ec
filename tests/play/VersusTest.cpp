/*
 * Plays versus games frame by frame: tiles that turn, the rival's moves, attacks that lead to
 * duels, the item won by a combo, and the end of the game. Most tests begin with StartAlone, which
 * keeps the rival waiting until the test sets its wait time to 0, directly or through
 * LetRivalAttack. A duel then goes from the offer to the gauge and the result, and the Wait
 * helpers step the game to those points. In whole games a Spectator records landings and turned
 * tiles from the game's events. The gauge's curve is tested by itself, without a game.
 */
#include <nlohmann/json.hpp>

#include "actors/players/IActorController.h"
#include "board/cells/Tile.h"
#include "board/game/BaseGameData.h"
#include "board/game/PacketRecord.h"
#include "board/pieces/ItemTetrimino.h"
#include "board/records/ResultData.h"
#include "drive/Commands.h"
#include "engine/core/World.h"
#include "engine/ui/graphics/Image.h"
#include "modes/duel/DuelGamePlayState.h"
#include "play/TwoSidesTest.h"

namespace Kovra {
namespace {

using testing::ElementsAre;

class VersusTest : public TwoSidesTest {
protected:
    // Far beyond the default play time of 90, so the rival's wait doesn't run out within a game.
    static constexpr float Never = 1e6f;

    /// Starts a game whose opponent waits for its cool time to be cut short.
    void StartAlone(const Rows& rows, float playTime = 90) {
        // The wait is set after Start, because the rival belongs to the game that Start creates.
        Start(MakeBoard(rows, playTime), 1, "MultiPlay");
        Rival().Status().SetWaitTime(Never);
    }

    void StartAlone() {
        Rows rows(10, "..........");
        rows[9][0] = 'R';  // the computer finds no move on an empty board
        StartAlone(rows);
    }

    static Vector2 PlaceOf(const SceneObject& object) {
        // Scene positions count from the middle of the screen and touches from a corner, so the
        // shift comes first: an object at the origin becomes (378, 672). FlipY then turns the y
        // axis round.
        return Driver::FlipY(Vector2(object.Position()) + Vector2(378, 672));
    }

    static Ref<SceneObject> OfferControl() {
        return World::FindObject("DuelOffer")->Find("Open/Control");
    }

    /// The computer never reaches for its special slot, so a normal piece is made strong.
    void LetRivalAttack() {
        // Changes just the pieces that rest in a slot, so one that the rival already holds keeps
        // its level. The wait ends last, when the strong pieces are in place.
        for (const auto& slot :
             Rival().OwnerController->SelectableTetriminoHolderControllerList()) {
            if (const auto piece = slot->RestingTetrimino())
                piece->AttackLevel = AttackLevelType::Strong;
        }
        Rival().Status().SetWaitTime(0);
    }

    // A failed ASSERT returns from this helper alone; the test that called it goes on.
    void WaitForGauge() {
        ASSERT_TRUE(Game->StepUntil([] { return World::FindObject("Ask") != nullptr; }));
    }

    void WaitForDuelToEnd() {
        ASSERT_TRUE(Game->StepUntil([] { return !Duel().IsPlayDuelGame(); }));
    }

    /// The digits that a side's result shows.
    static std::string ShownPower(const char* name) {
        std::string digits;
        // Each digit goes in front of the earlier ones, so the images are expected from the lowest
        // place upwards: 1 and then 3 give "31". Images that are switched off are unused places,
        // and the last character of an object's name is its digit.
        for (const auto& image :
             World::FindObject(name)->Find("Digits")->GetComponentsInChildren<Image>()) {
            if (image->IsEnabled()) digits.insert(0, 1, image->Object().Name.back());
        }
        return digits;
    }
};

TEST_F(VersusTest, APieceTurnsTheTilesAtItsSidesAndScoresForProtectedOnesToo) {
    StartAlone({"RRR...", "R.....", "......", "...R..", "......", ".....R"});
    // Tile 2 is the third cell of the top row. With protection it stays the rival's, but it still
    // counts for the score.
    CurrentGame::Data()
        ->FieldDataController.GetActorTile(2)
        .StatusController()
        ->Status->SetInverseProtection(true);
    Put(Shape::O, {1, 1});
    // The piece covers columns 1 and 2 of rows 1 and 2. At its sides lie the rival's tiles (1, 0)
    // and (0, 1), which turn, and the protected (2, 0). The tiles at (0, 0) and (3, 3) meet it
    // only at a corner and stay.
    EXPECT_THAT(Picture(), ElementsAre("RXR...", "XXX...", ".XX...", "...R..", "......", ".....R"));
    // 50 for each tile: the two that turned and the protected one.
    EXPECT_EQ(Status().Score(), 150) << "three tiles";

    // Stands for a duel already won, so the special piece goes down without opening one.
    Status().DuelWinnerChance = true;
    PutSpecial({4, 4});
    EXPECT_EQ(Picture()[5], ".....R") << "an attack piece turns nothing";
}

TEST_F(VersusTest, APieceThatTouchesOnlyTheRivalsTilesMayBePut) {
    StartAlone({"X.....", "......", "......", "......", "......", ".....R"});
    // Covers columns and rows 2 and 3, which touch neither of the two tiles, so the piece is sent
    // back.
    Put(Shape::O, {2, 2});
    EXPECT_THAT(Events->Take("Tetrimino"), ElementsAre("Tetrimino Cancel"));
    // One step further the piece meets the rival's tile at (5, 5) with a corner. That is enough
    // for a put, but not for turning the tile.
    Put(Shape::O, {3, 3});
    EXPECT_THAT(Picture(), ElementsAre("X.....", "......", "......", "...XX.", "...XX.", ".....R"));
}

TEST_F(VersusTest, TheHigherScoreWinsAtTimeUpAndATieIsAWin) {
    for (const auto& [rivalScore, wins] : {std::pair{499, true}, {500, true}, {501, false}}) {
        // The board is empty and the rival waits, so nobody scores during the one second of play
        // and the scores set below decide the game.
        StartAlone({"....", "....", "....", "...."}, 1);
        Status().SetScore(500);
        Rival().Status().SetScore(rivalScore);
        ASSERT_TRUE(Game->StepUntil([] { return View().IsFinished; }));
        EXPECT_EQ(View().IsClear, wins) << rivalScore;

        const auto result = [] {
            return FindPacketRecord<MultiPlayResultData>("MULTI_PLAY_RESULT_DATA");
        };
        // The record may come some frames after the game has finished, so it is waited for before
        // it is read.
        ASSERT_TRUE(Game->StepUntil([&] { return result() != nullptr; }));
        EXPECT_EQ(result()->PlayerScore, 500);
        EXPECT_EQ(result()->EnemyScore, rivalScore);
    }
}

TEST_F(VersusTest, TheRivalsPieceLandsAlmostAsSoonAsItLetsGo) {
    StartAlone();
    Rival().Status().SetWaitTime(0);
    const IActorController& rival = *Rival().OwnerController;
    // The rival's holder stays locked from taking up a piece until the piece has landed. Waiting
    // first for the touch and then for its end makes the count below start at the moment of
    // letting go.
    ASSERT_TRUE(
        Game->StepUntil([&] { return rival.IsTouchPad() && Rival().IsLockTetriminoHolder(); }));
    ASSERT_TRUE(Game->StepUntil([&] { return !rival.IsTouchPad(); }));
    int frames = 0;
    // The limit of 120 ends the loop if the piece never lands; the check that follows then fails.
    for (; Rival().IsLockTetriminoHolder() && frames < 120; ++frames) Game->Step();
    EXPECT_LE(frames, 3) << "it doesn't wait out the player's landing time";
}

TEST_F(VersusTest, PiecesStillInHandAtTimeUpGoBackToTheirSlotsOnBothSides) {
    Rows rows(10, "..........");
    rows[9][0] = 'R';
    // Starts without StartAlone, because the rival has to take up a piece of its own accord.
    Start(MakeBoard(rows), 1, "MultiPlay");
    Deal(Shape::O);
    Finger->Carry(First, {0, 7});
    ASSERT_TRUE(Game->StepUntil([] { return Rival().IsLockTetriminoHolder(); }));
    // Slot and piece are noted while the piece is in hand, so that the test can tell this very
    // piece from a new one dealt to the slot.
    const Ref<TetriminoHolderController> rivalSlot = Rival().TetriminoHolderController();
    const Ref<TetriminoBase> rivalPiece = rivalSlot->TetriminoBase;
    RunOutOfTime();
    ASSERT_TRUE(Game->StepUntil([] { return View().IsFinished; }));

    Game->Step();
    for (const GameView::Side& side : View().Sides) EXPECT_FALSE(side.Held);
    EXPECT_TRUE(View().Player().Slot(First).Piece);
    EXPECT_EQ(rivalSlot->RestingTetrimino(), rivalPiece);
    EXPECT_EQ(rivalPiece->State(), TetriminoState::Standby) << "it shows no marks of a misfit";
}

TEST_F(VersusTest, TheThirdComboStepRollsAnItemThatCanBeUsed) {
    StartAlone();
    // The pieces lie side by side over columns 0 to 5. The first touches the rival's tile at (0,
    // 9) and the others touch the piece before them, so the combo reaches 3. The reel must still
    // be absent before the third put.
    for (const int x : {0, 2, 4}) {
        EXPECT_FALSE(World::FindObject("Reel")) << x;
        Put(Shape::O, {x, 7});
        Game->Step(2);
    }
    ASSERT_EQ(View().Player().Combo, 3);
    EXPECT_TRUE(World::FindObject("Reel"));
    ASSERT_TRUE(Game->StepUntil([] { return View().Player().Prize.has_value(); }));

    // Drops the events of the three puts, so that the item's own put is the one left to find.
    Events->Take();
    Finger->CarryPrize({4, 4});
    Game->Up();
    ASSERT_TRUE(View().Player().Held);
    ASSERT_TRUE(Game->StepUntil([] { return !View().Player().Held; }));
    EXPECT_THAT(Events->Take("Tetrimino"), ElementsAre("Tetrimino Put"));
}

TEST_F(VersusTest, AStrongAttackStartsADuelWhichStopsTheGameAndIsWonOnce) {
    StartAlone();
    Rival().Status().SetSpAttackExp(2);
    Status().SetSpAttackExp(1);
    Finger->WaitForSlot(Special);
    Finger->Carry(Special, {4, 4});
    Game->Up();
    Game->Step();
    ASSERT_TRUE(Duel().IsPlayDuelGame()) << "the computer accepts at once";
    // The game's clock must stand still during the duel, so this time is compared again after it.
    const float time = View().Time;
    EXPECT_FALSE(Game->FindControl("PauseButton"));

    Game->Tap({60, 1000});  // too early to count
    WaitForGauge();
    int frames = 0;
    // Steps to the moment when the gauge is full, so that the tap after it scores 100.
    for (; Status().DuelPower < 1 && frames < 100; ++frames) Game->Step();
    // The full time in seconds times 60 gives frames, halved because the gauge advances twice a
    // frame: a full time of 1 would take 30 frames.
    EXPECT_NEAR(frames, Duel().GameSettingParams().ToFullTime() * 60 / 2, 1) << "two steps a frame";
    Game->Tap({60, 1000});
    ASSERT_TRUE(Game->StepUntil([] { return Duel().IsEndResultAnimationNumber(); }));
    EXPECT_EQ(ShownPower("HeroinePower"), "100");
    EXPECT_EQ(ShownPower("RivalPower"), "31");

    WaitForDuelToEnd();
    EXPECT_EQ(View().Time, time);
    EXPECT_EQ(Rival().Status().SpAttackExp(), 0);
    Game->Step();
    EXPECT_EQ(View().Count(TileStateFlag::Player), 9) << "the piece lands at once";

    // The player has won a duel by now, so a second special piece must bring neither an offer nor
    // a duel.
    Game->Step(60);
    PutSpecial({4, 4});
    EXPECT_FALSE(Duel().IsMatching() || Duel().IsPlayDuelGame());
}

// A duel takes no touches, so a finger that comes up during it is only missed afterwards. Side I
// wins every duel, and the winner's piece lands at once.
TEST_F(VersusTest, APieceLetGoDuringADuelLandsAsItEnds) {
    // Takes the number of puts expected as the duel ends. Earlier events are dropped first, and
    // the player's hand must be empty within two frames.
    const auto landsAfterDuel = [&](std::size_t puts) {
        ASSERT_TRUE(Duel().IsPlayDuelGame());
        WaitForDuelToEnd();
        Events->Take();
        EXPECT_TRUE(Game->StepUntil([] { return !View().Player().Held; }, 2));
        EXPECT_EQ(Events->Take("Tetrimino Put").size(), puts);
    };
    {
        SCOPED_TRACE("the special piece, tapped to turn it as its duel opens");
        StartAlone();
        Status().SetSpAttackExp(1);
        Finger->WaitForSlot(Special);
        Finger->Carry(Special, {4, 4});
        Game->Up();
        Game->Tap(View().Player().Held->Position);
        landsAfterDuel(1);
        EXPECT_EQ(View().Count(TileStateFlag::Player), 9);
    }
    {
        SCOPED_TRACE("a piece under the finger as the rival's duel opens");
        StartAlone();
        Deal(Shape::O);
        Finger->Carry(First, {0, 7});
        LetRivalAttack();
        ASSERT_TRUE(Game->StepUntil([] { return Duel().IsPlayDuelGame(); }));
        Game->Up();
        landsAfterDuel(2);  // the rival's held piece too
    }
}

TEST_F(VersusTest, LaterOffersOfTheRivalWaitForATapAndRunOutWithoutOne) {
    StartAlone();
    Game->Step(6 * 60);
    const auto rivalPuts = [] { return !Rival().IsLockTetriminoHolder(); };
    // Ends at an offer or at a duel already running, since the first offer skips the question; the
    // caller checks which of them it got.
    const auto offer = [&] {
        Game->Step(2);
        LetRivalAttack();
        ASSERT_TRUE(Game->StepUntil([] { return Duel().IsMatching() || Duel().IsPlayDuelGame(); }));
    };

    offer();
    ASSERT_TRUE(Duel().IsPlayDuelGame()) << "the first offer of a game is accepted unasked";
    WaitForDuelToEnd();
    EXPECT_TRUE(Status().DuelWinnerChance) << "even without a tap";
    EXPECT_TRUE(Game->StepUntil(rivalPuts, 5)) << "one put raises one offer";

    offer();
    // The offer must still stand after 240 frames and be gone at most 70 later, so it lasts no
    // longer than about 310 frames.
    Game->Step(4 * 60);
    const Ref<SceneObject> control = OfferControl();
    EXPECT_TRUE(control->IsActiveInHierarchy());
    EXPECT_FALSE(rivalPuts());
    const auto& outlined =
        CurrentGame::Data()
            ->GetTileGroupDataManager(PlayerType::Other)
            ->GetTileGroupDatas(TileGroupDataManager::GroupType::WithReadyInSquare);
    // The outlined groups must consist of the rival's own tiles. A cell that the held piece merely
    // passed over would show up here as one without an enemy.
    for (const auto& group : outlined) {
        EXPECT_TRUE(std::ranges::all_of(group->TileList, &ITile::HasEnemy))
            << "a drag leaves no trail";
    }
    Events->Take();
    EXPECT_TRUE(Game->StepUntil(rivalPuts, 70));
    EXPECT_THAT(Events->Take("Tetrimino"), ElementsAre("Tetrimino Put"));
    // The control is tapped where it was, after the offer has run out. The touch must not open a
    // duel or pause the game.
    Game->Tap(PlaceOf(*control));
    EXPECT_FALSE(View().IsPaused) << "nothing is on offer";

    offer();
    Game->Step(5);
    Game->Tap(PlaceOf(*control));
    EXPECT_TRUE(Duel().IsPlayDuelGame());
    WaitForDuelToEnd();
}

TEST_F(VersusTest, TheStateTellsWhileEachSidesPadIsTouched) {
    // Asks for the state anew at each call, as a tool outside the game would; index 0 is the
    // player and 1 the rival.
    const auto touching = [&](int side) {
        const auto state = nlohmann::json::parse(RunCommand(*Game, "state"));
        return state["game"]["sides"][side]["touching"].get<bool>();
    };
    Rows rows(10, "..........");
    rows[9][0] = 'R';
    Start(MakeBoard(rows), 1, "MultiPlay");
    Deal(Shape::O);
    Finger->Carry(First, {0, 7});
    EXPECT_TRUE(touching(0));
    Game->Up();
    EXPECT_FALSE(touching(0));

    EXPECT_TRUE(Game->StepUntil([&] { return touching(1); })) << "the rival takes up a piece";
    EXPECT_TRUE(Game->StepUntil([&] { return !touching(1); })) << "and lets go of it";
}

TEST(DuelGaugeTest, RisesHoldsFallsAndRepeatsUntilItsTimeIsUp) {
    // The first curve is the rise and the second the fall.
    DuelGamePlayState::GaugeStopDuelGame gauge{Curve::Linear(0, 0, 1, 1),
                                               Curve::Linear(0, 1, 1, 0)};
    gauge.GameTime = 4;
    // The values fit a rise of 1 second, a hold of 0.5 and a fall of 1, so a round takes 2.5. At
    // 1.75 the fall is 0.25 old, which leaves 0.75; at 3 the second rise is 0.5 old. At 4 the time
    // is up and the power is 0, though the second hold would otherwise reach that far.
    for (const auto& [time, power] :
         {std::pair{0.25f, 0.25f}, {1.4f, 1}, {1.75f, 0.75f}, {3, 0.5f}, {3.9f, 1}, {4, 0}}) {
        gauge.ElapsedTime = time;
        EXPECT_NEAR(gauge.CalcPowerRate(), power, 1e-5) << time;
    }
}

/// Follows a whole game: the rival's moves, the player's item and the tiles that change sides.
class Spectator : public EventListenerBase {
public:
    static Ref<Spectator> Join() {
        return SceneObject::Create("Spectator")->AddComponent<Spectator>();
    }

    // OnExecute isn't told the side, so it is kept here. This relies on an event's OnExecute
    // coming right after its CanExec. Letting just one event type through also keeps the cast in
    // OnExecute valid.
    bool CanExec(PlayerType side, EventType type) override {
        _isRivals = side == PlayerType::Other;
        return type == EventType::Tetrimino;
    }

    void OnExecute(IEventParam* param) override {
        const auto& event = dynamic_cast<TetriminoEventParam&>(*param);
        if (event.Type == TetriminoEventType::Rotate) return;
        if (_isRivals) RivalLandings.push_back(CurrentGame::Clock()->NowTime());
        if (event.Type != TetriminoEventType::Put) return;

        // A bool adds 0 or 1, so this counts the rival's puts alone.
        RivalPuts += _isRivals;
        ItemsUsed += event.Tetrimino.As<ItemTetrimino>() != nullptr;
        // Under an attack piece, tiles change sides without being turned.
        if (event.Tetrimino->AttackLevel == AttackLevelType::Normal) _before = Hand::View().Cells;
    }

    /// When the rival let a piece land, be it put or sent back because its place was taken.
    std::vector<float> RivalLandings{0};
    int RivalPuts = 0;
    int ItemsUsed = 0;
    int TilesWon = 0;
    int TilesLost = 0;

protected:
    void LateUpdate() override {
        using enum TileStateFlag;
        // Empty unless a normal piece was put since the last comparison.
        if (_before.empty()) return;
        const std::vector<TileStateFlag> now = Hand::View().Cells;
        for (size_t cell = 0; cell < now.size(); ++cell) {
            // Cells hold flags, so ownership is tested with a mask. A tile counts when it passes
            // from one side to the other; one put on a free cell counts for neither.
            const auto went = [&](TileStateFlag from, TileStateFlag to) {
                return (_before[cell] & from) != None && (now[cell] & to) != None;
            };
            TilesWon += went(Enemy, Player);
            TilesLost += went(Player, Enemy);
        }
        // Without this the same put would be counted again in the next frame.
        _before.clear();
    }

private:
    bool _isRivals = false;
    /// The board before this frame's put.
    std::vector<TileStateFlag> _before;
};

TEST_F(VersusTest, AWholeGameHasTurnedTilesAnItemAndADuelOfferedByEachSide) {
    // With this seed the bot has reason to use its special piece early.
    Start(MultiPlayStageData::CreateDebugStageData(), 1, "MultiPlay");
    const Ref<Spectator> seen = Spectator::Join();
    Bot bot(*Game);
    // Plays in the smallest steps, so that the condition is seen soon after it comes true. Returns
    // false when the game ends first.
    const auto playUntil = [&](auto condition) {
        while (!condition() && !View().IsFinished) bot.Play(1);
        return !View().IsFinished;
    };

    // The bot's special piece brings this duel and the rival's strong piece the next one. In both,
    // DifenceUser is the side whose piece raised the duel.
    ASSERT_TRUE(playUntil([] { return Status().DuelWinnerChance; }));
    EXPECT_EQ(Duel().DifenceUser()->PlayerType, PlayerType::I);

    LetRivalAttack();
    ASSERT_TRUE(playUntil([] { return Duel().IsMatching(); }));
    Game->Tap(PlaceOf(*OfferControl()));
    ASSERT_TRUE(Duel().IsPlayDuelGame());
    EXPECT_EQ(Duel().DifenceUser()->PlayerType, PlayerType::Other);

    ASSERT_TRUE(bot.Play());
    EXPECT_GT(seen->TilesWon, 0);
    EXPECT_GT(seen->TilesLost, 0);
    EXPECT_EQ(seen->ItemsUsed, 1);
    Game->WaitForScene("MultiPlayResult");
}

TEST_F(VersusTest, OverTwentySeedsTheRivalNeverStallsAndANewcomerWinsSomeGames) {
    int wins = 0;
    for (std::uint32_t seed = 1; seed <= 20; ++seed) {
        Start(MultiPlayStageData::CreateDebugStageData(), seed, "MultiPlay");
        const Ref<Spectator> seen = Spectator::Join();
        ASSERT_TRUE(Bot(*Game, BotPace::Newcomer()).Play()) << seed;
        wins += View().IsClear;

        EXPECT_GE(seen->RivalPuts, 15) << seed;
        std::vector<float>& times = seen->RivalLandings;
        // With the 0 at its front and the final time at its back, the list also covers the waits
        // before the first landing and after the last. Landings at 3 and 8 in a game that ends at
        // 13 give gaps of 3, 5 and 5, none above 6.
        times.push_back(View().Time);
        const auto stall =
            std::ranges::adjacent_find(times, [](float a, float b) { return b - a > 6; });
        EXPECT_EQ(stall, times.end()) << "seed " << seed << " at " << *stall;
    }
    // The newcomer must win at least 8 of the 20 games and lose at least one, so the rival is
    // neither too strong nor harmless.
    EXPECT_THAT(wins, testing::AllOf(testing::Ge(8), testing::Lt(20)));
}

}  // namespace
}  // namespace Kovra
