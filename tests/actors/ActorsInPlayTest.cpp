/*
 * Plays real games on small stages and checks enemies, gimmick scripts, items and emotions by what
 * they leave behind. An Arena writes its stage to a temporary file, starts a game from it and
 * waits until it runs. The tests then change the game's data, step it frame by frame and read the
 * result through Holes(), Cell() or Hand::View(). Data(), Cell() and Player() go through
 * CurrentGame, not through the Arena they are called on. Cells are numbered in rows of ten: x 4, y
 * 4 is cell 44.
 */
#include <fstream>

#include <lua.hpp>

#include "actors/emotion/DefaultStateMachineRelay.h"
#include "actors/emotion/EmotionActor.h"
#include "actors/enemies/EnemyManager.h"
#include "actors/enemies/Zevir.h"
#include "actors/items/Item.h"
#include "actors/items/ItemFactory.h"
#include "actors/items/ItemHolder.h"
#include "actors/items/SituationItemHolderController.h"
#include "actors/players/ActorPlayer.h"
#include "actors/scripting/GimmickManager.h"
#include "board/cells/Tile.h"
#include "board/game/CurrentGame.h"
#include "board/game/SinglePlayGameData.h"
#include "engine/core/World.h"
#include "foundation/records/UserData.h"
#include "foundation/stages/SinglePlayStageData.h"
#include "foundation/tables/GimmickTables.h"
#include "presentation/reel/SlotReelUI.h"
#include "support/EngineTest.h"
#include "support/Hand.h"

namespace Kovra {
namespace {

using testing::AllOf, testing::Each, testing::ElementsAre, testing::HasSubstr, testing::IsEmpty,
    testing::SizeIs;

// Frames in one second of game time, for Step() and StepUntil().
constexpr int Second = 60;

/// A stage without holes that can be neither won nor lost.
SinglePlayStageData Stage() {
    SinglePlayStageData stage{.PlayTime = 999,
                              .GameClearOzonCount = 999,
                              .GameOverOzonCount = -1,
                              .Width = 10,
                              .Height = 10};
    stage.HoleTypes = stage.PlayerTypes = std::vector<int>(100);
    stage.ZevirData.clear();
    return stage;
}

struct StageFile {
    // The temporary stream is closed at the end of the statement, so the file is complete before a
    // Driver opens it.
    explicit StageFile(const SinglePlayStageData& stage) { std::ofstream(File) << ToJson(stage); }

    TemporaryFolder Folder;
    std::filesystem::path File = Folder.Path() / "stage.json";
};

/// A game of that stage, just started.
struct Arena : StageFile, Driver {
    // Bases are built in order: the stage file is written before the Driver starts, and on the way
    // out the Driver ends before the folder goes.
    explicit Arena(const SinglePlayStageData& stage = Stage(), std::uint32_t seed = 1)
        : StageFile(stage), Driver({.Scene = "Test/Items", .Seed = seed, .StageFile = File}) {
        Hand(*this).WaitForStart();
    }

    static SinglePlayGameData& Data() {
        // Cast by reference, so a game of another kind throws std::bad_cast instead of giving
        // null.
        return dynamic_cast<SinglePlayGameData&>(*CurrentGame::Data());
    }
    static Tile& Cell(int index) { return Data().FieldDataController.GetActorTile(index); }
    static ActorPlayer& Player() { return *CurrentGame::User(PlayerType::I); }

    static std::vector<int> Holes() {
        std::vector<int> holes;
        Data().FieldDataController.FindAllTileFromState(holes, TileStateMask::Hole, false, false);
        return holes;
    }

    /// A Zevir whose every choice fails and whose every wait is short, but for the changes.
    Ref<Zevir> AddZevir(int cell, const std::function<void(EnemyDataParam&)>& change) {
        EnemyDataParam row{"Normal", 100, 3,    3,    4,  4,  0.1f, 0.1f, 0.1f, 0.1f, 0.1f, 0.1f,
                           4,        4,   0.1f, 0.1f, -1, -1, -1,   -1,   -1,   -1,   -1,   -1};
        // The change comes after the defaults and before the row is stored, so a test names just
        // the rates it is about. Each call overwrites the row "Puff" and then creates an enemy by
        // that ID.
        change(row);
        Data().EnemyDataManager->SetParam("Puff", row);
        const auto object =
            World::FindFirst<EnemyManager>()->CreateEnemy(*Data().EnemyDataManager, "Puff");
        const Ref<Zevir> zevir = object->GetComponent<Zevir>();
        zevir->SetTilePosition(cell);
        Step();
        return zevir;
    }

    /// The next states that the Zevir's animation shows.
    std::vector<std::string> StatesOf(const Zevir& zevir, std::size_t count) {
        std::vector<std::string> states;
        StepUntil([&] {
            const std::string state(zevir.GetComponent<Animator>()->CurrentState().Name);
            // A state is noted once for as long as it lasts. The list opens with the state showing
            // at the call, so the last name of one list is the first of the next. If StepUntil()
            // gives up early, the list is short and the comparison fails.
            if (states.empty() || states.back() != state) states.push_back(state);
            return states.size() == count;
        });
        return states;
    }
};

class ZevirTest : public LoggedTest {};

TEST_F(ZevirTest, GoesThroughItsStatesByItsRates) {
    Arena game;
    // A rate of 1 makes the choice certain, where the -1 of the default row rules it out.
    const auto biter = game.AddZevir(0, [](auto& row) { row.AttackRate = row.SleepRate = 1; });
    EXPECT_THAT(game.StatesOf(*biter, 6),
                ElementsAre("Idel", "Move", "Attack", "Sleep", "WakeUp", "Move"));
    EXPECT_THAT(game.Holes(), ElementsAre(testing::AnyOf(1, 10)));

    const auto diver =
        game.AddZevir(99, [](auto& row) { row.DiveRate = row.AttackRate = row.SurfacingRate = 1; });
    game.Cell(99).SetStateFlag(TileStateFlag::Player);
    EXPECT_THAT(game.StatesOf(*diver, 2), ElementsAre("Idel", "Dive"));
    EXPECT_TRUE(game.Cell(99).HasHole() && !game.Cell(99).HasPlayer());
    EXPECT_TRUE(diver->CanOnTile());
    EXPECT_FALSE(diver->TrySetDamage(1));
    EXPECT_THAT(game.StatesOf(*diver, 5),
                ElementsAre("Dive", "DiveMove", "DiveAttack", "Surfacing", "Idel"));
}

TEST_F(ZevirTest, TakesOneHitAtATimeAndDies) {
    Arena game;
    const auto manager = World::FindFirst<EnemyManager>();
    const auto zevir = game.AddZevir(55, [](auto& row) { row.StunRate = 1; });
    EXPECT_TRUE(zevir->TrySetDamage(1));
    // Refused, because the first hit is still being taken.
    EXPECT_FALSE(zevir->TrySetDamage(1));
    EXPECT_THAT(game.StatesOf(*zevir, 4), ElementsAre("Idel", "Damage", "Stun", "Idel"));

    // With the first hit that makes 3, which kills it. It counts as dead at once, before the
    // animation has reached "Death".
    EXPECT_TRUE(zevir->TrySetDamage(2));
    EXPECT_FALSE(manager->HasAliveEnemy<Zevir>());
    EXPECT_THAT(game.StatesOf(*zevir, 3), ElementsAre("Idel", "Damage", "Death"));
    EXPECT_TRUE(game.StepUntil([&] { return !zevir->Object().IsActiveSelf(); }));
    std::vector<Ref<Zevir>> list;
    EXPECT_TRUE(manager->GetEnemyList(list));
    EXPECT_FALSE(manager->GetAliveEnemyList(list));
}

TEST_F(ZevirTest, AfterAHitItJumpsOutOfReachOrWaits) {
    Arena game;
    const auto hopper = game.AddZevir(0, [](auto& row) { row.JumpRate = 1; });
    hopper->TrySetDamage(1);
    EXPECT_THAT(game.StatesOf(*hopper, 3), ElementsAre("Idel", "Damage", "Jump"));
    EXPECT_FALSE(hopper->TrySetDamage(1));
    EXPECT_THAT(game.StatesOf(*hopper, 2), ElementsAre("Jump", "Move"));
    EXPECT_THAT(hopper->TilePosition(), testing::Not(testing::AnyOf(0, 1, 10)));

    const auto sulker = game.AddZevir(99, [](auto& row) { row.MinWaitTime = row.MaxWaitTime = 2; });
    sulker->TrySetDamage(1);
    EXPECT_THAT(game.StatesOf(*sulker, 3), ElementsAre("Idel", "Damage", "Wait"));
    game.Step(Second * 3 / 2);
    EXPECT_THAT(game.StatesOf(*sulker, 2), ElementsAre("Wait", "Move"));
}

TEST_F(ZevirTest, TearsNoHoleInAGap) {
    SinglePlayStageData stage = Stage();
    // Rows 0 to 4 become a gap. The Zevir starts in the last of them, at 44, so that solid cells
    // begin right below it at 50.
    std::fill_n(stage.HoleTypes.begin(), 50, -1);
    Arena game(stage);
    game.AddZevir(44, [](auto& row) { row.DiveRate = row.AttackRate = 1; });
    game.Step(20 * Second);
    // Each() is satisfied by an empty list, so the test also asks for at least one hole.
    EXPECT_THAT(game.Holes(), AllOf(testing::Not(IsEmpty()), Each(testing::Ge(50))));
}

TEST_F(ZevirTest, TurnsBackAtADeadEndAndStaysWhereThereIsNoWay) {
    // The expected walk also sets the board: its largest cell plus one is the width, so the first
    // is three cells wide and the second a single cell.
    for (const std::vector<int>& expected : {std::vector{0, 1, 2, 1, 0, 1}, std::vector{0}}) {
        Arena game;
        const auto zevir = game.AddZevir(0, [](auto&) {});

        // No piece fits such a board, so the game would end at once: only the Zevir is stepped.
        GameFieldDataController& board = game.Data().FieldDataController;
        // Keeps the real field alive while the narrow one is in its place; it is put back before
        // the Arena ends.
        const auto whole = board.FieldData;
        const int width = std::ranges::max(expected) + 1;
        board.FieldData = std::make_shared<BaseGameFieldData>();
        board.FieldData->SetFieldInfo(width, 1,
                                      {whole->Tiles().begin(), whole->Tiles().begin() + width});

        std::vector<int> walk{0};
        // At most 100 steps of 0.05 seconds, thus 5 seconds. On the single cell the walk should
        // not grow, so the loop runs to that limit.
        for (int step = 0; step < 100 && walk.size() < 6; ++step) {
            zevir->Update(0.05f);
            // The game isn't stepped here, so the animator has to be moved on by hand as well.
            zevir->GetComponent<Animator>()->Advance(0.05f);
            if (walk.back() != zevir->TilePosition()) walk.push_back(zevir->TilePosition());
        }
        board.FieldData = whole;
        EXPECT_EQ(walk, expected);
    }
}

TEST_F(ZevirTest, AnUnknownIdIsLoggedAndSkipped) {
    SinglePlayStageData stage = Stage();
    stage.ZevirData = {{"Nobody", 3}, {"Diver", 4}};
    const Arena game(stage);
    EXPECT_TRUE(Logged.Contains("no enemy \"Nobody\""));
    EXPECT_EQ(World::FindFirst<EnemyManager>()->GetAliveEnemyCount<DiveZevir>(), 1);
    EXPECT_THAT(Hand::View().Enemies, SizeIs(1));
}

TEST_F(ZevirTest, EqualSeedsGiveEqualWalksAndGimmickHoles) {
    SinglePlayStageData stage = Stage();
    stage.ZevirData = {{"Hopper", -1}, {"DeepDiver", -1}};
    stage.GimmickData = {{"Shower", {}}, {"Storm", {}}};
    for (GimmickData& layer : stage.GimmickData) {
        for (int cell = 0; cell < 100; ++cell) layer.Range.push_back({cell, 1});
    }
    const auto history = [&](std::uint32_t seed) {
        Arena game(stage, seed);
        std::vector<std::vector<int>> seconds;
        // The step comes after each record, so the first one is the state at the start. A record
        // is the holes followed by the enemies' cells, in one flat list.
        for (int second = 0; second < 25; ++second, game.Step(Second)) {
            seconds.push_back(game.Holes());
            for (const auto& enemy : Hand::View().Enemies) seconds.back().push_back(enemy.Cell);
        }
        return seconds;
    };
    const auto first = history(5);
    EXPECT_EQ(first, history(5));
    EXPECT_NE(first, history(6));
}

class GimmickTest : public LoggedTest {
protected:
    /// A stage with a layer that the table doesn't know, then the layer "Test".
    static SinglePlayStageData Layered() {
        SinglePlayStageData stage = Stage();
        stage.GimmickData = {{"", {}}, {"Test", {{0, 1}, {1, 0}, {2, 1000}, {3, 1}}}};
        return stage;
    }

    void Begin(const GimmickStatusParam& row) {
        GimmickDataManager& table = *game.Data().GimmickDataManager;
        table.GimmickStatusDatas().AddGimmiskStatusItem("Test", row);
        gimmicks.Initalize(table, Layered().GimmickData);
        gimmicks.CallStartFunction();
    }

    std::vector<int> HolesAt(float time) {
        // `time` is a reading of the game's timer, not a span, so calls in one test go upwards.
        // The gimmicks here are the fixture's own and are updated by this loop.
        game.StepUntil([&] {
            gimmicks.CallUpdateFunction();
            return game.Data().Timer.NowTime() >= time;
        });
        return game.Holes();
    }

    /// A gimmick whose Update is `body`.
    static std::unique_ptr<Gimmick> Script(std::string_view body) {
        auto gimmick = std::make_unique<Gimmick>("Test");
        // Doubled braces come out of fmt as single ones; the lone pair takes `body`, which runs
        // with `sif` in scope. The functions it isn't about are stubs.
        gimmick->LoadFromString(fmt::format(
            "local sif, nothing = require 'sif.cs', function() end return {{ Start = nothing, "
            "Destroy = "
            "nothing, HoleLevelDown = nothing, SetParams = nothing, Update = function() {} end }}",
            body));
        return gimmick;
    }

    Arena game{Layered()};
    GimmickManager gimmicks;
};

TEST_F(GimmickTest, RandomKeepsItsTimesAndNeverPicksAPendingCell) {
    // Picks fall at 2, 2.5, 3 and 3.5, the next would be past the end at 3.8, and each hole opens
    // 3 seconds after its pick: the first at 5, the last at 6.5.
    Begin({.Type = "Random", .Interval = 0.5f, .Start = 2, .End = 3.8f, .SpawnHoleTime = 3});
    EXPECT_THAT(HolesAt(4.9f), IsEmpty());
    EXPECT_THAT(HolesAt(5.3f), SizeIs(1));
    // Four picks give four different cells, among them cell 1 with weight 0: this type doesn't go
    // by the weights.
    EXPECT_THAT(HolesAt(7), ElementsAre(0, 1, 2, 3));
    game.Cell(0).TryHoleLevelDown();
    EXPECT_THAT(HolesAt(12), ElementsAre(1, 2, 3)) << "it has ended";
}

TEST_F(GimmickTest, RateGoesByTheWeightsAndTakesNewParameters) {
    // Half a hole per interval adds up to a whole one at the second interval, so the hole comes
    // soon after 2. Cell 2 holds 1000 of the 1002 in weights.
    Begin({.Type = "Rate", .Interval = 1, .SpawnCount = 0.5f, .Start = 1, .SpawnHoleTime = 0.1f});
    EXPECT_THAT(HolesAt(1.9f), IsEmpty());
    EXPECT_THAT(HolesAt(2.5f), ElementsAre(2));

    // 0 is the layer "Test": the one before it has no row in the table and takes no number.
    gimmicks.CallSetParamFunction(0, GimmickTimeDataParam{.Enable = false});
    EXPECT_THAT(HolesAt(6), ElementsAre(2));
    gimmicks.CallSetParamFunction(0, GimmickTimeDataParam{true, 1, 9, 0.1f, 0, 2});
    EXPECT_THAT(HolesAt(9), SizeIs(2));
    gimmicks.CallSetParamFunction(0, GimmickTimeDataParam{true, 1, 9, 0.1f});
    // The three cells with a weight above 0 are open; cell 1 has none and stays whole.
    EXPECT_THAT(HolesAt(11), ElementsAre(0, 2, 3));
}

TEST_F(GimmickTest, TheLibraryAnswersFromTheGame) {
    game.Cell(7).SetHoleLevel(HoleLevel::Level1);
    // A failed assert ends the script there, so the growth of cell 7 that is checked below would
    // not happen. Cell 43 is x 3 in row 4; cell 8 has no hole to grow.
    Script(R"(
        assert(sif._GetMoveRange("Test")[0].Index == 0 and sif._GetMoveRange("Test")[2].Value == 1000)
        assert(sif._Convert2Dto1D(3, 4) == 43 and sif._Convert1Dto2D(43) == 4)
        assert(sif._GetTileCount() == 100 and sif._GetPlayTime() == 999 and sif._GetStageID() == 10)
        assert(sif._GetHoleLevel(7) == 0 and sif._GetHoleLevel(8) == -1)
        sif._GrowthHole(7) sif._GrowthHole(8) sif._SetDirectHole("Test", 9, 0, 1))")
        ->Update();
    EXPECT_THAT(game.Holes(), ElementsAre(7));
    EXPECT_TRUE(game.Cell(7).HasState(TileStateFlag::HoleLevel2));
}

TEST_F(GimmickTest, BadArgumentsAreScriptErrorsAndTheStackStaysLevel) {
    // Cells 100 and -1 lie just past the two ends of the board's 0 to 99.
    const std::pair<const char*, const char*> cases[] = {
        {"sif._GetStatus('Missing')", "no row \"Missing\""},
        {"sif._GetMoveRange('Missing')", "no gimmick layer \"Missing\""},
        {"sif._HasHole(100)", "cell 100 is off the board"},
        {"sif._SetReadyHole('Test', -1, 0, 1)", "cell -1 is off the board"},
        {"sif._GetHoleLevel()", "number expected"},
    };
    for (const auto& [body, message] : cases) {
        const auto gimmick = Script(body);
        // Three updates, to see that a script which failed is run again, reports each time and
        // leaves nothing on the Lua stack that could pile up.
        for (int frame = 0; frame < 3; ++frame) gimmick->Update();
        EXPECT_THAT(TakeErrors(),
                    AllOf(SizeIs(3), Each(AllOf(HasSubstr(message), HasSubstr("traceback")))));
        EXPECT_EQ(lua_gettop(gimmick->State()), 0);
    }
}

class ItemTest : public LoggedTest {
protected:
    static Ref<ItemHolderController> Slot(std::string_view name) {
        return World::FindObject(name)->GetComponent<ItemHolderController>();
    }

    /// Gives the player two of the item, and waits for its slot to offer one.
    Ref<ItemHolderController> Stock(StockItemType type, std::string_view slot) {
        game.Data().GetUserData(PlayerType::I).ItemStocks.Items = {{type, 2}};
        game.Step(3);
        return Slot(slot);
    }

    /// Wins that item at the roulette, and drops it on the board.
    void UsePrize(ItemType type) {
        Rig({{type, 1}});
        Spin();
        DropOnBoard(*Slot("RouletteSlot"));
    }

    /// Puts the first slot's piece, and tells whether a cool time follows.
    bool CoolsDownAfterAPut(Point2D cell) {
        // The put comes from the first slot, and the second slot is asked: the cool time holds
        // that one back too.
        Hand(game).Put(HolderID::TetriminoHolder1, cell);
        game.Step(3);
        EXPECT_TRUE(game.Cell(cell.X + 10 * cell.Y).HasPlayer());
        return !Hand::View().Player().Slot(HolderID::TetriminoHolder2).IsReady;
    }

    /// Takes the player's tiles away, so that the next piece may go anywhere.
    void SweepBoard() {
        for (int cell = 0; cell < 100; ++cell)
            game.Cell(cell).ResetStateFlag(TileStateFlag::Player);
    }

    /// Gives every line of the roulette no chance, but for those of `weights`.
    static void Rig(const std::map<ItemType, int>& weights) {
        for (const auto& line : World::FindAll<SituationItemFactoryLine>()) {
            // The weight goes into the third rate alone. The 9s would let other prizes in if a
            // different rate were drawn by.
            line->SituationRate = {
                9, 9, weights.contains(line->ItemType) ? weights.at(line->ItemType) : 0, 9, 9};
        }
    }

    /// Spins the roulette to its end, and gives the symbol that the reel came to rest on.
    std::string Spin() {
        game.Player().CanCreateRandomItem = true;
        game.Step(3);
        EXPECT_FALSE(Slot("RouletteSlot")->CanLock());
        const auto reel = World::FindFirst<SlotReelUI>();
        EXPECT_TRUE(game.StepUntil([&] { return !reel->IsReelMove; }));
        std::string shown;
        for (const auto& symbol : reel->Object().GetComponentsInChildren<ReelSymbolUI>()) {
            // The symbol at rest sits at height 0. Were two there, or none, the joined text would
            // match no prize.
            if (std::abs(symbol->Object().LocalPosition.y) < 1) shown += symbol->SymbolID;
        }
        game.Step(5);
        return shown;
    }

    void DropOnBoard(const ItemHolderController& slot) {
        const Vector2 from = Driver::FlipY(Vector2(slot.Object().Position()) + Vector2(378, 672));
        game.Down(from);
        // Twenty small moves make a drag instead of a jump. The divisor is a float, as whole
        // numbers would give 0 up to the last step.
        for (int i = 1; i <= 20; ++i)
            game.Move(Lerp(from, Hand::View().PositionOf({5, 5}), i / 20.0f));
        game.Step(10);
        Hand(game).LetLand();
        game.Step(5);
    }

    Arena game;
};

TEST_F(ItemTest, AStockItemIsOfferedWhileThereIsStockAndOnlyOnce) {
    EXPECT_FALSE(World::FindObject("SpAttackLevelUpSlot")) << "no stock, no row";

    const auto slot = Stock(StockItemType::SpAttackLevelUp, "SpAttackLevelUpSlot");
    EXPECT_FALSE(Slot("Square1x1Slot")->ItemHolder()->Item());
    DropOnBoard(*slot);
    EXPECT_EQ(game.Player().Status().SpAttackExp(), 1);
    EXPECT_TRUE(slot->IsLock());

    // Two were in stock: the drop and the slot's removal together have cost one.
    game.Player().RemoveItemHolderController(slot);
    EXPECT_EQ(
        game.Data().GetUserData(PlayerType::I).GetItemStockNum(StockItemType::SpAttackLevelUp), 1);
}

TEST_F(ItemTest, TheRouletteStopsOnItsPrizeAndRollsUntilOneIsTaken) {
    const auto slot = Slot("RouletteSlot");
    Rig({});
    Spin();
    EXPECT_FALSE(slot->CanLock());

    Rig({{ItemType::InVoxBomb, 1}});
    EXPECT_EQ(Spin(), "InVoxBomb");
    Rig({{ItemType::LightVoxbar, 1}});
    EXPECT_EQ(Spin(), "LightVoxbar");

    DropOnBoard(*slot);
    for (int id = 1; id <= 3; ++id) {
        EXPECT_EQ(Hand::View().Player().Slot(static_cast<HolderID>(id)).Piece->Shape.Type(),
                  PieceData::TetriminoType::I);
    }
    // The prize has been taken now, so the same request brings up no new reel.
    game.Player().CanCreateRandomItem = true;
    game.Step(3);
    EXPECT_FALSE(World::FindFirst<SlotReelUI>());
}

TEST_F(ItemTest, AShieldGoesWithThePieceOntoItsCells) {
    Rig({{ItemType::InverseProtection, 1}});
    EXPECT_EQ(Spin(), "AVoxField");
    DropOnBoard(*Slot("RouletteSlot"));
    Hand(game).Put(HolderID::TetriminoHolder1, {4, 4});
    game.Step(30);
    EXPECT_TRUE(game.Cell(44).HasPlayer());
    EXPECT_FALSE(game.Cell(44).TryInversePieceTile());
    EXPECT_TRUE(game.Cell(44).Object().Find("Shield"));
}

TEST_F(ItemTest, TheStopwatchLiftsTheCoolTimeForFifteenSeconds) {
    DropOnBoard(*Stock(StockItemType::CoolTimiZero, "WaitTimeZeroSlot"));
    // 13 seconds are within the fifteen; the 2 that follow, with the frames of the drop and the
    // put, lead past them.
    game.Step(13 * Second);
    EXPECT_FALSE(CoolsDownAfterAPut({4, 4}));
    game.Step(2 * Second);
    SweepBoard();
    EXPECT_TRUE(CoolsDownAfterAPut({4, 4}));
}

TEST_F(ItemTest, AQuickPieceHasNoCoolTimeButItsSuccessorHas) {
    UsePrize(ItemType::NextWaitTimeZero);
    EXPECT_FALSE(CoolsDownAfterAPut({4, 4}));
    SweepBoard();
    EXPECT_TRUE(CoolsDownAfterAPut({4, 4}));
}

TEST_F(ItemTest, ADrinkAddsItsExperienceOnce) {
    game.Player().Status().SetSpAttackExp(1);
    UsePrize(ItemType::IncreaseSpPoint);
    // A second helping would make it 1.4.
    EXPECT_FLOAT_EQ(game.Player().Status().SpAttackExp(), 1.2f);
}

TEST_F(ItemTest, ABombFillsTheFreeCellsUnderItWithTilesThatStay) {
    // The piece is dropped at x 5, y 5, which is this cell; the enemy there keeps it out of the
    // eight that are filled.
    game.Cell(55).SetStateFlag(TileStateFlag::Enemy);
    UsePrize(ItemType::InVoxBomb);
    EXPECT_EQ(Hand::View().Count(TileStateFlag::Player), 8);
    EXPECT_TRUE(game.Cell(55).HasEnemy());
}

TEST_F(ItemTest, PrizesAreDrawnByTheirWeights) {
    Rig({{ItemType::IncreaseSpPoint, 1}, {ItemType::InVoxBomb, 3}});
    std::map<ItemType, int> counts;
    for (int i = 0; i < 400; ++i) {
        ++counts[World::FindFirst<SituationItemFactory>()
                     ->CreateItemFromSituationType(PlayerType::I,
                                                   SituationItemFactoryLine::SituationType::Balance)
                     ->Type()];
    }
    EXPECT_THAT(counts, SizeIs(2));
    // Three in four of 400 draws are 300. The standard deviation is about 8.7, so 35 leaves room
    // for some four of them.
    EXPECT_NEAR(counts[ItemType::InVoxBomb], 300, 35);
}

class EmotionTest : public LoggedTest {};

TEST_F(EmotionTest, EveryEmotionPlaysToAnEndAndLeavesHerWhereSheWas) {
    Arena game;
    const auto actor = World::FindFirst<EmotionActor>();
    EXPECT_TRUE(World::FindFirst<DefaultStateMachineRelay>()->IsExistListner(actor.Get()));
    actor->ChangeEmotionState(EmotionActor::EmotionType::GameClear);
    game.Step(20);

    const float home = actor->Object().LocalPosition.x;
    float furthest = 0;
    // `None` closes the list of emotions, so its number is their count.
    for (int number = 0; number < static_cast<int>(EmotionActor::EmotionType::None); ++number) {
        actor->ChangeEmotionState(static_cast<EmotionActor::EmotionType>(number));
        EXPECT_FALSE(actor->IsFnishAnimation());
        EXPECT_TRUE(game.StepUntil(
            [&] {
                furthest = std::max(furthest, std::abs(actor->Object().LocalPosition.x - home));
                return actor->IsFnishAnimation();
            },
            4 * Second));
    }
    // At least one emotion has moved her, so being back home below means something.
    EXPECT_GT(furthest, 10);
    EXPECT_NEAR(actor->Object().LocalPosition.x, home, 1);
}

}  // namespace
}  // namespace Kovra
