/*
 * Checks missions from a single row up to the game's own tables: how progress is measured and
 * shown, when a mission or a group of them counts as reached, and which features the reached ones
 * unlock. The early tests build missions from made-up rows and feed them a hand-filled UserData.
 * The last one reads the real tables, so it needs the storage that its fixture opens and shuts
 * down. Successes travel through UserData: SetSuccessMission records an ID, and
 * CheckUnlockFeatureParams later matches the recorded IDs with its rows.
 */
#include <set>

#include "engine/services/Resources.h"
#include "foundation/application/Main.h"
#include "foundation/records/UserData.h"
#include "foundation/tables/LocalizeWordDataManager.h"
#include "menus/missions/MissionChecker.h"
#include "menus/missions/MissionDataManager.h"
#include "menus/missions/MissionFactory.h"
#include "menus/missions/UnlockFeatureMissionChecker.h"
#include "support/EngineTest.h"

namespace Kovra {
namespace {

using Statistics = EndlessModePlayData;

// Parameters go in by position: the type as a number, then two values whose meaning depends on the
// type. The ID is fixed, and later expectations look for 400001 in the log and in an error.
std::unique_ptr<IMission> MakeMission(MissionType type, int value1, int value2 = 0) {
    return MissionFactory().CreateMission({"400001", {static_cast<int>(type), value1, value2}});
}

TEST(MissionTest, EachKindMeasuresItsOwnStatisticAndSucceedsOnReachingTheGoal) {
    struct Case {
        MissionType Type;
        int Statistics::*Counter;
        // Zero means that the goal is the mission's first value. Otherwise the side comes first
        // and the goal second, as in 3 and 20 for nine-cell squares.
        int Side = 0;
    };
    using enum MissionType;
    const Case cases[] = {
        {Combo, &Statistics::MaxCombo},
        {Chain, &Statistics::MaxChain},
        {SumChain, &Statistics::SumChain},
        {PerfectSquare, &Statistics::Create3x3SquareCount, 3},
        {PerfectSquare, &Statistics::Create4x4SquareCount, 4},
        {PerfectSquare, &Statistics::Create5x5SquareCount, 5},
        {PerfectSquare, &Statistics::Create6x6SquareCount, 6},
        {SumScore, &Statistics::SumScore},
        {HighScore, &Statistics::HighScore},
        {PlayCount, &Statistics::PlayCount},
        {PlayTime, &Statistics::MaxPlayTime},
        {SumPlayTime, &Statistics::SumPlayTime},
        {Level, &Statistics::MaxLevel},
        {OneComboHighScore, &Statistics::OneComboHighScore},
        {MaxComboFinishCount, &Statistics::MaxCombo},
        {SumComboFinishCount, &Statistics::SumComboFinishCount},
        {GameContinue, &Statistics::GameContinueCount},
        {NotGameContinue, &Statistics::NotGameContinueCount},
        {DeleteHoleCount, &Statistics::DeleteHoleCount},
    };
    for (const auto& [type, counter, side] : cases) {
        SCOPED_TRACE(EnumName(type));
        const auto mission = side ? MakeMission(type, side, 20) : MakeMission(type, 20);
        // A new user per case leaves the other counters at their defaults, so a mission reading
        // the wrong statistic would not arrive at 19 / 20 = 0.95. The goal itself counts as
        // reached, hence true at exactly 20.
        UserData user;
        user.EndlessModePlayData.*counter = 19;
        EXPECT_FALSE(mission->IsSuccess(user));
        EXPECT_FLOAT_EQ(mission->GetProgress(user), 0.95f);
        user.EndlessModePlayData.*counter = 20;
        EXPECT_TRUE(mission->IsSuccess(user));
    }
}

TEST(MissionTest, ProgressReadsAsCountsOrAsTimeSpans) {
    UserData user;
    user.EndlessModePlayData.MaxCombo = 1500;
    user.EndlessModePlayData.MaxPlayTime = 300;
    user.EndlessModePlayData.SumPlayTime = 86399;
    user.EndlessModePlayData.Create6x6SquareCount = 1;
    // Two successes are stored under two modes, yet the UnlockCount text below expects 1, so the
    // count does not span both lists.
    user.SetSuccessMission(MissionModeType::EndlessPlay, "500001");
    user.SetSuccessMission(MissionModeType::SinglePlay, "100001");

    const auto text = [&](MissionType type, int value1, int value2 = 0) {
        return MakeMission(type, value1, value2)->GetProgressString(user);
    };
    EXPECT_EQ(text(MissionType::Combo, 2000), "1500 / 2000");
    // There is no counter for squares of side 7; such a mission stays at 0 and does not borrow the
    // 6x6 count of 1.
    EXPECT_EQ(text(MissionType::PerfectSquare, 7, 2), "0 / 2");
    EXPECT_EQ(text(MissionType::UnlockCount, 3), "1 / 3");
    EXPECT_EQ(text(MissionType::PlayTime, 600), "00:05:00 / 00:10:00");
    // A day part appears from 86400 seconds on: 86399 is one second short of it, while 90061 is
    // 86400 + 3600 + 60 + 1.
    EXPECT_EQ(text(MissionType::SumPlayTime, 90061), "23:59:59 / 1.01:01:01");
    // A goal of -1 is not met although 300 seconds were played, so success is more than a plain
    // comparison.
    EXPECT_FALSE(MakeMission(MissionType::PlayTime, -1)->IsSuccess(user));

    const Log::Capture logged;
    MakeMission(MissionType::Combo, 2000)->DumpMisisonInfo(user);
    EXPECT_TRUE(logged.Contains(
        "DumpMisisonData  ClassComboMission  / ID::400001 / Param1::2000 / Param2::0 / "
        "GetCheckTargetValue::1500 / IsSuccess::False / Progress::0.75"));
}

TEST(MissionTest, ACheckerNeedsOneSuccess) {
    MissionChecker checker({});
    EXPECT_FALSE(checker.Check({}));
    checker.Missions.push_back(MakeMission(MissionType::Level, 1));
    EXPECT_FALSE(checker.Check({}));
    // A fresh user fails the goal of 1 but meets the goal of 0, so one success among failures is
    // enough. The empty checker above succeeds at nothing.
    checker.Missions.push_back(MakeMission(MissionType::Level, 0));
    EXPECT_TRUE(checker.Check({}));
}

TEST(MissionTest, TheFirstDigitIsTheModeAndBadRowsAreNamed) {
    const auto modeOf = MissionDataManager::GetMissionModeFromID;
    EXPECT_EQ(modeOf("199999"), MissionModeType::SinglePlay);
    EXPECT_EQ(modeOf("400000"), MissionModeType::EndlessPlay);
    EXPECT_EQ(modeOf("599999"), MissionModeType::GamePlay);
    // A valid first digit is not enough: the whole ID has to be numeric, and the error quotes it.
    EXPECT_THAT([&] { modeOf("4000x1"); }, ThrowsWith("4000x1"));
    EXPECT_THAT([] { MakeMission(MissionType::kMax, 1); }, ThrowsWith("400001"));
}

TEST(MissionTest, SuccessesUnlockTheirRowsWhereverTheirFlagsAreStored) {
    // A flag column counts at 1 but not at 2, which is why row b unlocks ZeroCoolTime and not
    // SecondTetriminoBase. Row d's mission is never recorded.
    const UnlockFeatureParamItem rows[] = {
        {"a", {.MissionID = "400001", .IllustrationID = "dawn", .HalfCoolTime = 1}},
        {"b", {.MissionID = "500001", .SecondTetriminoBase = 2, .ZeroCoolTime = 1}},
        {"c", {.MissionID = "400002", .IllustrationID = "dusk", .KovraExp = 1}},
        {"d", {.MissionID = "400003", .ThirdTetriminoBase = 1}},
    };
    UserData user;
    for (const char* id : {"400001", "500001", "400002"}) {
        user.SetSuccessMission(MissionModeType::EndlessPlay, id);
    }
    const int endless = static_cast<int>(MissionModeType::EndlessPlay);
    // The last entry is 400002, the ID recorded last. It stays in the list with its flag cleared,
    // so row c must unlock nothing: presence alone is not success.
    user.MissionSuccessFlagsDatas.Datas[endless].Params.back().Success = false;

    const auto unlocked = UnlockFeatureMissionChecker::CheckUnlockFeatureParams(user, rows);
    EXPECT_THAT(unlocked.IllustationIDList, testing::ElementsAre("dawn"));
    EXPECT_TRUE(unlocked.HalfCoolTime);
    EXPECT_TRUE(unlocked.ZeroCoolTime) << "a game-wide mission in the endless list";
    EXPECT_FALSE(unlocked.SecondTetriminoBase || unlocked.ThirdTetriminoBase || unlocked.KovraExp);
}

class MissionContentTest : public EngineTest {
protected:
    MissionContentTest() { Main::InitStorage(); }
    ~MissionContentTest() override { Main::Shutdown(); }
};

TEST_F(MissionContentTest, TheMissionsAreCompleteAndBetweenThemUnlockEverything) {
    const MissionDataManager tables;
    const LocalizeWordDataManager words;
    UserData user;
    std::set<int> kinds;
    for (const MissionModeType mode : {MissionModeType::EndlessPlay, MissionModeType::GamePlay}) {
        EXPECT_FALSE(tables.IsInvalidMissionID(mode));
        for (const MissionDataItem& row : tables.GetMissionItems(mode)) {
            SCOPED_TRACE(row.ID);
            // Comparing addresses finds duplicates: a lookup can return just one of two rows with
            // the same ID, so the other row's address differs.
            EXPECT_EQ(tables.GetMissionItem(mode, row.ID), &row) << "the ID is used twice";
            // A new user must not have reached a mission already.
            EXPECT_FALSE(MissionFactory().CreateMission(row)->IsSuccess({}));
            EXPECT_TRUE(words.GetParam(row.Params.Title) && words.GetParam(row.Params.Text));
            EXPECT_TRUE(Resources::Exists(row.Params.IconFilePath));
            kinds.insert(row.Params.Type);
            // Game-wide missions go into the endless list too, which the unlock check accepts, as
            // the test above shows.
            user.SetSuccessMission(MissionModeType::EndlessPlay, row.ID);
        }
    }
    // The first test's table has 16 distinct types, and UnlockCount makes 17. Adding a kind to the
    // tables or dropping one changes this number.
    EXPECT_EQ(kinds.size(), 17u);

    const auto all = UnlockFeatureMissionChecker::CheckUnlockFeatureParams(
        user, UnlockFeatureDataManager().GetItems());
    EXPECT_TRUE(all.SecondTetriminoBase && all.ThirdTetriminoBase && all.HalfCoolTime &&
                all.ZeroCoolTime && all.HalfKovraExp && all.KovraExp);
    EXPECT_GE(all.IllustationIDList.size(), 6u);
    const UnlockIllustDataManager pictures;
    for (const std::string& id : all.IllustationIDList) {
        // Stops the test before the next line would dereference a null result.
        ASSERT_TRUE(pictures.GetParam(id)) << id;
        EXPECT_TRUE(Resources::Exists(pictures.GetParam(id)->IllustrationPath)) << id;
    }
}

}  // namespace
}  // namespace Kovra
