#include "actors/items/SituationItemHolderController.h"
#include "actors/players/IActorController.h"
#include "board/cells/Tile.h"
#include "board/game/BaseGameData.h"
#include "board/game/PacketRecord.h"
#include "board/pieces/TetriminoBase.h"
#include "board/records/ResultData.h"
#include "engine/core/World.h"
#include "engine/ui/graphics/Image.h"
#include "modes/duel/DuelGamePlayState.h"
#include "play/TwoSidesTest.h"

namespace Kovra {
namespace {

using testing::ElementsAre;

class VersusTest : public TwoSidesTest {
protected:
    static constexpr float Never = 1e6f;

    /// Starts a game whose opponent waits for its cool time to be cut short.
    void StartAlone(const Rows& rows, float playTime = 90) {
        Start(MakeBoard(rows, playTime), 1, "MultiPlay");
        Rival().Status().SetWaitTime(Never);
    }

    void StartAlone() {
        Rows rows(10, "..........");
        rows[9][0] = 'R';  // the computer finds no move on an empty board
        StartAlone(rows);
    }

    static Vector2 PlaceOf(const SceneObject& object) {
        return Driver::FlipY(Vector2(object.Position()) + Vector2(378, 672));
    }

    /// The computer never reaches for its special slot, so a normal piece is made strong.
    void LetRivalAttack() {
        for (const auto& slot :
             Rival().OwnerController->SelectableTetriminoHolderControllerList()) {
            if (const auto piece = slot->RestingTetrimino())
                piece->AttackLevel = AttackLevelType::Strong;
        }
        Rival().Status().SetWaitTime(0);
    }

    void WaitForGauge() {
        ASSERT_TRUE(Game->StepUntil([] { return World::FindObject("Ask") != nullptr; }));
    }

    void WaitForDuelToEnd() {
        ASSERT_TRUE(Game->StepUntil([] { return !Duel().IsPlayDuelGame(); }));
    }

    /// The digits that a side's result shows.
    static std::string ShownPower(const char* name) {
        std::string digits;
        for (const auto& image :
             World::FindObject(name)->Find("Digits")->GetComponentsInChildren<Image>()) {
            if (image->IsEnabled()) digits.insert(0, 1, image->Object().Name.back());
        }
        return digits;
    }
};

TEST_F(VersusTest, APieceTurnsTheTilesAtItsSidesAndScoresForProtectedOnesToo) {
    StartAlone({"RRR...", "R.....", "......", "...R..", "......", ".....R"});
    CurrentGame::Data()
        ->FieldDataController.GetActorTile(2)
        .StatusController()
        ->Status->SetInverseProtection(true);
    Put(Shape::O, {1, 1});
    EXPECT_THAT(Picture(), ElementsAre("RXR...", "XXX...", ".XX...", "...R..", "......", ".....R"));
    EXPECT_EQ(Status().Score(), 150) << "three tiles";

    Status().DuelWinnerChance = true;
    PutSpecial({4, 4});
    EXPECT_EQ(Picture()[5], ".....R") << "an attack piece turns nothing";
}

TEST_F(VersusTest, TheHigherScoreWinsAtTimeUpAndATieIsAWin) {
    for (const auto& [rivalScore, wins] : {std::pair{499, true}, {500, true}, {501, false}}) {
        StartAlone({"....", "....", "....", "...."}, 1);
        Status().SetScore(500);
        Rival().Status().SetScore(rivalScore);
        ASSERT_TRUE(Game->StepUntil([] { return View().IsFinished; }));
        EXPECT_EQ(View().IsClear, wins) << rivalScore;

        const auto result = [] {
            return FindPacketRecord<MultiPlayResultData>("MULTI_PLAY_RESULT_DATA");
        };
        ASSERT_TRUE(Game->StepUntil([&] { return result() != nullptr; }));
        EXPECT_EQ(result()->PlayerScore, 500);
        EXPECT_EQ(result()->EnemyScore, rivalScore);
    }
}

TEST_F(VersusTest, TheThirdComboStepRollsAnItemThatCanBeUsed) {
    StartAlone();
    const auto roulette = World::FindObject("PlayerRoulette")
                              ->GetComponentInChildren<SituationItemHolderController>();
    for (const int x : {0, 2, 4}) {
        EXPECT_FALSE(World::FindObject("Reel")) << x;
        Put(Shape::O, {x, 7});
        Game->Step(2);
    }
    ASSERT_EQ(View().Player().Combo, 3);
    EXPECT_TRUE(World::FindObject("Reel"));
    ASSERT_TRUE(Game->StepUntil([&] { return roulette->CanLock(); }));

    Events->Take();
    Game->Drag(PlaceOf(roulette->Object()), View().PositionOf({4, 4}));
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
    const float time = View().Time;
    EXPECT_FALSE(Game->FindControl("PauseButton"));

    Game->Tap({60, 1000});  // too early to count
    WaitForGauge();
    int frames = 0;
    for (; Status().DuelPower < 1 && frames < 100; ++frames) Game->Step();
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

    Game->Step(60);
    PutSpecial({4, 4});
    EXPECT_FALSE(Duel().IsMatching() || Duel().IsPlayDuelGame());
}

TEST_F(VersusTest, LaterOffersOfTheRivalWaitForATapAndRunOutWithoutOne) {
    StartAlone();
    Game->Step(6 * 60);
    const auto rivalPuts = [] { return !Rival().IsLockTetriminoHolder(); };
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
    Game->Step(4 * 60);
    const Ref<SceneObject> control = World::FindObject("DuelOffer")->Find("Open/Control");
    EXPECT_TRUE(control->IsActiveInHierarchy());
    EXPECT_FALSE(rivalPuts());
    const auto& outlined =
        CurrentGame::Data()
            ->GetTileGroupDataManager(PlayerType::Other)
            ->GetTileGroupDatas(TileGroupDataManager::GroupType::WithReadyInSquare);
    for (const auto& group : outlined) {
        EXPECT_TRUE(std::ranges::all_of(group->TileList, &ITile::HasEnemy))
            << "a drag leaves no trail";
    }
    Events->Take();
    EXPECT_TRUE(Game->StepUntil(rivalPuts, 70));
    EXPECT_THAT(Events->Take("Tetrimino"), ElementsAre("Tetrimino Put"));
    Game->Tap(PlaceOf(*control));
    EXPECT_FALSE(View().IsPaused) << "nothing is on offer";

    offer();
    Game->Step(5);
    Game->Tap(PlaceOf(*control));
    EXPECT_TRUE(Duel().IsPlayDuelGame());
    WaitForDuelToEnd();
}

TEST(DuelGaugeTest, RisesHoldsFallsAndRepeatsUntilItsTimeIsUp) {
    DuelGamePlayState::GaugeStopDuelGame gauge{Curve::Linear(0, 0, 1, 1),
                                               Curve::Linear(0, 1, 1, 0)};
    gauge.GameTime = 4;
    for (const auto& [time, power] :
         {std::pair{0.25f, 0.25f}, {1.4f, 1}, {1.75f, 0.75f}, {3, 0.5f}, {3.9f, 1}, {4, 0}}) {
        gauge.ElapsedTime = time;
        EXPECT_NEAR(gauge.CalcPowerRate(), power, 1e-5) << time;
    }
}

/// Notes when the rival lets a piece land, be it put or sent back because its place was taken.
class RivalMoves : public EventListenerBase {
public:
    bool CanExec(PlayerType side, EventType type) override {
        return side == PlayerType::Other && type == EventType::Tetrimino;
    }

    void OnExecute(IEventParam* param) override {
        const TetriminoEventType type = dynamic_cast<TetriminoEventParam&>(*param).Type;
        if (type != TetriminoEventType::Rotate) Times.push_back(CurrentGame::Clock()->NowTime());
        PutCount += type == TetriminoEventType::Put;
    }

    std::vector<float> Times{0};
    int PutCount = 0;
};

TEST_F(VersusTest, OverTwentySeedsTheRivalNeverStallsAndANewcomerWinsSomeGames) {
    int wins = 0;
    for (std::uint32_t seed = 1; seed <= 20; ++seed) {
        Start(MultiPlayStageData::CreateDebugStageData(), seed, "MultiPlay");
        const auto moves = SceneObject::Create("RivalMoves")->AddComponent<RivalMoves>();
        ASSERT_TRUE(Bot(*Game, BotPace::Newcomer()).Play()) << seed;
        wins += View().IsClear;

        EXPECT_GE(moves->PutCount, 15) << seed;
        moves->Times.push_back(View().Time);
        const auto stall =
            std::ranges::adjacent_find(moves->Times, [](float a, float b) { return b - a > 6; });
        EXPECT_EQ(stall, moves->Times.end()) << "seed " << seed << " at " << *stall;
    }
    EXPECT_THAT(wins, testing::AllOf(testing::Ge(8), testing::Lt(20)));
}

}  // namespace
}  // namespace Kovra
