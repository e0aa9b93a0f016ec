/*
 * Exercises the small types that work without a running scene: the ring buffer, state machine,
 * game clocks, data tables, built-in stages, menu command parser and a geometry helper. Each test
 * builds its object directly or from a few lines of JSON, then checks results and the text of the
 * errors. Many expectations pin down edge behaviour that callers may rely on, so a change in one
 * of them is a change of contract.
 */
#include "foundation/clocks/GameTimer.h"
#include "foundation/collections/CircularBuffer.h"
#include "foundation/scenes/MenuScene.h"
#include "foundation/screen/MathCommon.h"
#include "foundation/stages/EndlessPlayStageData.h"
#include "foundation/stages/MultiPlayStageData.h"
#include "foundation/stages/SinglePlayStageData.h"
#include "foundation/states/StateManager.h"
#include "foundation/tables/ComboTables.h"
#include "foundation/tables/StageTables.h"
#include "foundation/tables/TableBase.h"
#include "support/EngineTest.h"

namespace Kovra {
namespace {

using testing::ElementsAre;

TEST(CircularBuffer, DropsTheFarEndWhenFullAndReportsMisuse) {
    CircularBuffer<int> ring(3, {1, 2, 3});
    // A push on a full buffer drops the item at the opposite end: 1 2 3 becomes 2 3 4, and pushing
    // 0 in front then gives 0 2 3. Indexes count from the front, so ring[1] replaces the 2.
    ring.PushBack(4);
    EXPECT_THAT(ring.ToArray(), ElementsAre(2, 3, 4));
    ring.PushFront(0);
    ring[1] = 9;
    EXPECT_THAT(ring.ToArray(), ElementsAre(0, 9, 3));
    EXPECT_THAT([&] { ring[3]; }, ThrowsWith("Cannot access index 3. Buffer size is 3"));

    ring.PopFront();
    ring.PopBack();
    EXPECT_EQ(ring.Front(), 9);
    EXPECT_EQ(ring.Back(), 9);
    ring.PopBack();
    EXPECT_THAT([&] { ring.Front(); }, ThrowsWith("Cannot access an empty buffer."));
    EXPECT_THAT([&] { ring.PopFront(); }, ThrowsWith("Cannot take elements"));
    EXPECT_THAT([] { CircularBuffer<int>(0); }, ThrowsWith("zero capacity"));
    EXPECT_THAT([] { CircularBuffer<int>(1, {1, 2}); }, ThrowsWith("Too many items"));
}

TEST(StateManager, RunsTheHooksOnlyOnATransitionEvenToTheSameState) {
    // Update returns the state to enter, or null to stay. Returning itself still counts as a
    // transition, so Destroy and then Init run. shared_from_this needs an owning shared_ptr, which
    // is why the state comes from make_shared.
    struct Repeating : StateBase {
        std::string Trace;
        void Init(StateManager&) override { Trace += "Init "; }
        void Destroy() override { Trace += "Destroy "; }
        std::shared_ptr<StateBase> Update(StateManager&, float deltaTime) override {
            return deltaTime > 0 ? shared_from_this() : nullptr;
        }
    };
    const auto state = std::make_shared<Repeating>();
    StateManager machine(state);
    machine.Update(0);
    // The first state is entered without Init: neither the constructor nor an update that stays
    // leaves a trace.
    EXPECT_EQ(state->Trace, "");
    machine.Update(1);
    EXPECT_EQ(state->Trace, "Destroy Init ");
}

TEST(GameTimer, StopsItselfAtItsLimitUntilTheLimitIsRaised) {
    GameTimer clock(2);
    clock.Update(1);
    clock.Stop(GameTimer::TimerStopType::Game);
    // A stopped clock still counts the fixed frame, but its time stays at 1 and its delta falls to
    // 0.
    clock.UpdateFixFrame(30);
    EXPECT_EQ(std::tuple(clock.NowTime(), clock.DeltaTime(), clock.FixFrame), std::tuple(1, 0, 1));

    clock.Play();
    // Play leaves the last stop reason in place, so StopType tells why the clock last stopped, not
    // whether it is stopped now.
    EXPECT_EQ(clock.StopType, GameTimer::TimerStopType::Game);
    clock.Update(1);
    EXPECT_TRUE(clock.IsTimeOver() && clock.IsStop());
    EXPECT_EQ(clock.StopType, GameTimer::TimerStopType::All);

    // The limit becomes 2 + 5 = 7. Play is needed as well, since reaching the old limit stopped
    // the clock; the next update brings it to 3.
    clock.AddLimitTime(5);
    clock.Play();
    clock.Update(1);
    EXPECT_TRUE(clock.IsInTime() && clock.IsPlay());

    // A negative limit means no limit, and such a clock is neither in time nor over time.
    clock.Reset(-1);
    clock.Update(1000);
    EXPECT_TRUE(clock.IsPlay());
    EXPECT_FALSE(clock.IsInTime() || clock.IsTimeOver());
}

TEST(GameTimer, CountsWholeSecondsLeftWithinAnInt) {
    // Fractions are cut towards zero, so -0.5 gives 0. Values beyond an int are held at its ends,
    // because converting such a float directly is undefined in C++.
    for (const auto& [limit, seconds] :
         {std::pair(2.5f, 2), std::pair(-0.5f, 0), std::pair(3e9f, std::numeric_limits<int>::max()),
          std::pair(-3e9f, std::numeric_limits<int>::min())}) {
        EXPECT_EQ(GameTimer(limit).RemainingSeconds(), seconds) << limit;
    }
}

TEST(GameTimer, FollowsALinkPartnerBackwardsAndWhileStopped) {
    NetworkGameTimer clock(10);
    clock.SetNowTime(12);
    clock.SetNowTime(9);
    // The time isn't capped at the limit of 10, and the delta is the size of the step without its
    // sign: from 12 to 9 it is 3. A stopped clock still takes the new time but reports no delta.
    EXPECT_EQ(clock.DeltaTime(), 3);
    clock.Stop();
    clock.SetNowTime(4);
    EXPECT_EQ(std::pair(clock.NowTime(), clock.DeltaTime()), std::pair(4.0f, 0.0f));
}

TEST(DataTables, FindTheFirstRowAndSetEveryRow) {
    auto table = FromJson<ComboTimeDatas>(R"({"Items":[{"ID":"a","Params":{"FirstComboTime":9}},
                                                       {"ID":"a","Params":{}}]})");
    EXPECT_EQ(table.GetParam("a")->FirstComboTime, 9);
    // A field absent from the JSON keeps its default, here 2.
    EXPECT_EQ(table.GetParam("a")->TwoComboAddTime, 2);
    EXPECT_EQ(table.GetParam("A"), nullptr);
    // SetStatus reaches the second "a" as well, which GetParam can't show because it stops at the
    // first; hence the check by index.
    table.SetStatus("a", {.FirstComboTime = 7});
    EXPECT_EQ(table.GetParamAt(1).FirstComboTime, 7);
    EXPECT_THAT([&] { table.GetParamAt(2); }, ThrowsWith("no row for level 2"));
}

TEST(DataTables, ComboStepsDifferOnlyAtZero) {
    // Columns are the combo count, the experience and the time. Counts outside the steps, here -1
    // and 11, get 0.9 and 0.25. At zero the tables part: experience takes the value of count 1,
    // time the one for counts outside.
    const std::tuple<int, float, float> steps[] = {
        {-1, 0.9f, 0.25f}, {0, 0.05f, 0.25f}, {1, 0.05f, 4},    {2, 0.075f, 2},
        {9, 0.7f, 0.8f},   {10, 0.8f, 0.7f},  {11, 0.9f, 0.25f}};
    for (const auto& [count, experience, time] : steps) {
        EXPECT_EQ(ComboExpParam().GetExp(count), experience) << count;
        EXPECT_EQ(ComboTimeParam().GetTime(count), time) << count;
    }
}

TEST(DataTables, StagesAreNumberedWithinTheirArea) {
    const auto stages = FromJson<StageDatas>(R"({"Items":[{"ID":102,"Params":{"area_id":"1"}},
        {"ID":101,"Params":{"area_id":"1"}}, {"ID":205,"Params":{"area_id":"2"}}]})");
    EXPECT_EQ(stages.GetStageMax("1"), 2);
    EXPECT_EQ(stages.GetStageMax("3"), 0);
    // Area and number combine into the ID: "2" and 5 give 205. Area "1" has no 105, so the stage 5
    // of another area isn't found in its place.
    EXPECT_EQ(stages.FindItem("2", 5), stages.FindItem(205));
    EXPECT_EQ(stages.FindItem("1", 5), nullptr);
}

TEST(DataTables, ASceneTableIsBuiltOnceAndRefusesARepeatedKey) {
    TableBase<int, std::string> table;
    table.list = {{1, "one"}};
    // This first lookup builds the index from the list. The row pushed afterwards isn't in it, so
    // Apply, which writes the index back over the list, loses key 3 and keeps the 2 added by
    // SetValue.
    EXPECT_EQ(table.GetValue(2), "");
    table.list.push_back({3, "late"});
    table.SetValue(2, "two");
    table.Apply();
    EXPECT_EQ(ToJson(table), R"({"list":[{"Key":1,"Value":"one"},{"Key":2,"Value":"two"}]})");

    TableBase<int, std::string> repeating;
    repeating.list = {{1, "a"}, {1, "b"}};
    // The repeat is found when the first lookup builds the index, and the message counts rows from
    // one.
    EXPECT_THAT([&] { repeating.HasValue(1); }, ThrowsWith("Row 2"));
}

TEST(Stages, TheBuiltInOnesAreWhole) {
    const auto single = SinglePlayStageData::CreateDebugStageData();
    EXPECT_EQ(single.HoleTypes.size(), 49u);
    EXPECT_EQ(single.PlayerTypes.size(), 49u);
    EXPECT_EQ(single.GetGimmickRange("OVERRIDE_GIMMICK0")->size(), 9u);
    EXPECT_EQ(single.GetGimmickRange("other"), nullptr);

    auto endless = EndlessPlayStageData::CreateDebugStageData();
    EXPECT_EQ(ToJson(endless.GimmickData.at(2).Range.at(99)), R"({"Index":99,"Value":0.5})");
    endless.HoleTypes.at(99) = 1;
    // PostInitialize has to keep tiles that are already set, so the 1 written into the last entry
    // survives.
    endless.PostInitialize();
    EXPECT_EQ(endless.HoleTypes[99], 1);
}

TEST(Stages, AVersusLayoutTurnsAndChangesSides) {
    auto stage = MultiPlayStageData::CreateDebugStageData();
    MultiPlayStageData::InversePlayerTile(stage);
    const auto& owners = stage.TilePlayerTypes;
    EXPECT_THAT((std::array{owners[44], owners[45], owners[54], owners[55]}),
                ElementsAre(2, 1, 1, 2));

    // Reversing 1 2 -1 0 0 1 gives 1 0 0 -1 2 1, and swapping players 1 and 2 then gives 2 0 0 -1
    // 1 2; 0 and -1 have no side to change. The reference owners stays valid, since the assignment
    // replaces the contents and not the object.
    stage = {.Width = 3, .Height = 2, .TilePlayerTypes = {1, 2, -1, 0, 0, 1}};
    MultiPlayStageData::InversePlayerTile(stage);
    EXPECT_THAT(owners, ElementsAre(2, 0, 0, -1, 1, 2));

    // Three by three needs 9 entries, so the 6 present are refused.
    stage.Height = 3;
    EXPECT_THAT([&] { MultiPlayStageData::InversePlayerTile(stage); }, ThrowsWith("6 entries"));
}

TEST(MenuCommands, KeepTypedArgumentsAndSkipTheRest) {
    std::vector<MenuArgument> arguments{1};
    // The list is replaced, not extended: the 1 in it is gone. Pieces without "@" or with an
    // unknown type letter are skipped, text ends at a second "@" and may be empty, and booleans
    // ignore case.
    EXPECT_EQ(MenuScene::ParserParam(arguments, "Go,i@-3,x@1,,bare,f@1.5,s@a@b,s@,b@TRUE"), "Go");
    EXPECT_EQ(arguments, (std::vector<MenuArgument>{-3, 1.5, "a", "", true}));
    EXPECT_EQ(MenuScene::ParserParam(arguments, ""), "");
    // A known type with an unusable value throws instead of being skipped: a fraction or too large
    // a number for an int, nothing for a float, a word that is no boolean.
    for (const char* command : {"Go,i@1.5", "Go,i@99999999999", "Go,f@", "Go,b@yes"}) {
        EXPECT_THAT([&] { MenuScene::ParserParam(arguments, command); }, ThrowsWith("argument"));
    }
}

TEST(MathCommon, TheCircleIsADiamond) {
    // The test is |x| + |y| against the radius: 0.6 + 0.6 = 1.2 lies outside 1, though the
    // straight distance is about 0.85. A negative radius counts by its size, and the border
    // belongs to the shape: 1 + 1 = 2.
    EXPECT_FALSE(MathCommon::IsPointOnCircle({0, 0}, 1, {0.6f, -0.6f}));
    EXPECT_TRUE(MathCommon::IsPointOnCircle({0, 0}, -2, {1, 1}));
}

}  // namespace
}  // namespace Kovra
