/*
 * Pins down how a player's status values and the buffs on them act together. The fixture holds one
 * Player with references to its status and its buff controller; tests add buffs, move time on
 * through Update and read the values back, since a buff can change what a read, a write or a gain
 * yields. Buffs with a trigger or an effect are followed into an Animator and a child object. The
 * tests at the end drive the updates of Player and PlayerController through combo time, cool time
 * and the landing of a piece.
 */
#include <nlohmann/json.hpp>

#include "actors/players/AIPlayer.h"
#include "actors/players/Player.h"
#include "actors/players/PlayerController.h"
#include "actors/status/ActorBehaviourCharactor.h"
#include "actors/status/ActorStatusBuffWithEffect.h"
#include "actors/status/ActorStatusBuffWithTrigger.h"
#include "board/field/PerfectSquareuSizeType.h"
#include "board/input/DelayGamePad.h"
#include "engine/animation/Animator.h"
#include "engine/core/Template.h"
#include "support/EngineTest.h"

namespace Kovra {
namespace {

using BuffType = ActorStatusBuff::BuffType;
using StatusType = ActorStatus::StatusType;

// The type of a buff's limit decides its meaning: an int is a number of uses, a float a time that
// Update counts, and a bool, as here, neither. Writing 1 for 1.0f therefore makes a different
// buff.
constexpr bool Permanent = false;

class StatusTest : public EngineTest {
protected:
    template <class Limit>
    std::shared_ptr<ActorStatusBuff> Add(BuffType type, Limit limit) {
        auto buff = std::make_shared<ActorStatusBuff>(type, limit);
        Buffs.AddStatusBuff(buff);
        return buff;
    }

    // Has to stay ahead of the two references, which are initialised from it in declaration order.
    Player Side;
    ActorStatus& Status = Side.Status();
    ActorStatusController& Buffs = *Side.StatusController();
};

TEST_F(StatusTest, EveryTypeHasAStoreOfItsOwn) {
    const auto changed = []<class T>(const T& value) -> ActorStatus::Value {
        if constexpr (std::is_same_v<T, bool>) return !value;
        if constexpr (std::is_same_v<T, int> || std::is_same_v<T, float>) return value + 1;
        if constexpr (std::is_same_v<T, ActorStatus::Roll>) return ActorStatus::Roll::Defense;
        return std::make_shared<ActorStatus::PerfectSquareuCountParam>();
    };
    const auto readAll = [&] {
        std::vector<ActorStatus::Value> values;
        for (int i = 0; i <= static_cast<int>(StatusType::kMax); ++i) {
            values.push_back(Status.GetStatus(static_cast<StatusType>(i), true));
        }
        return values;
    };

    // One type at a time gets a changed value, and all types are compared after each write, so two
    // types sharing a store would show up. Types that read as monostate hold nothing, and a write
    // to them must leave everything as it was.
    std::vector<int> valueless;
    auto expected = readAll();
    for (int i = 0; i < std::ssize(expected); ++i) {
        const ActorStatus::Value value = std::visit(changed, expected[i]);
        Status.SetStatus(static_cast<StatusType>(i), value, true);
        if (std::holds_alternative<std::monostate>(expected[i])) {
            valueless.push_back(i);
        } else {
            // For the shared pointer, equality compares addresses, so the store has to keep this
            // very object and not a copy of its contents.
            expected[i] = value;
        }
        EXPECT_TRUE(readAll() == expected) << "type " << i;
    }
    EXPECT_THAT(valueless, testing::ElementsAre(4, 41, 44));
    EXPECT_EQ(Status.GetIntStatus(StatusType::DuelRoll, true), 2);
}

TEST_F(StatusTest, AValueOfTheWrongKindIsAnError) {
    // The int 1 is not converted to the float that WaitTime holds.
    EXPECT_THROW(Status.SetStatus(StatusType::WaitTime, 1, false), Error);
    EXPECT_THROW(Status.GetIntStatus(StatusType::ComboTime, false), Error);
    EXPECT_THROW(Status.GetIntStatus(StatusType::AddComboCount, false), Error);

    AIPlayer rival;
    using AIStatusType = AIActorStatus::AIStatusType;
    EXPECT_THROW(rival.AIStatus()->GetIntStatus(AIStatusType::ComboWeight, false), Error);
    rival.AIStatus()->SetStatus(AIStatusType::MaxTimeToAcceptDuel, 4.0f, false);
    EXPECT_EQ(rival.AIStatus()->MaxTimeToAcceptDuel, 4);
}

TEST_F(StatusTest, ScoresAndExperienceAreCappedAboveOnly) {
    Status.SetStatus(StatusType::Score, 123'456'789, false);
    EXPECT_EQ(Status.Score(), 99'999'999);
    Status.SetHighScore(-5);
    EXPECT_EQ(Status.HighScore(), -5);
    Status.SetSpAttackExp(7.5f);
    EXPECT_EQ(Status.SpAttackExp(), 6);
    // The level is the whole part without rounding, so 2.99 is still level 2.
    Status.SetSpAttackExp(2.99f);
    EXPECT_EQ(Status.GetLevel(), ActorLevel::Level2);
}

TEST_F(StatusTest, PerfectSquaresAreCountedBySide) {
    auto& counts = *Status.PerfectSquareuCount;
    // The sizes -1, 1 and 11 lie outside 2 to 10 and must not slip into a neighbouring counter.
    // That leaves 2 counted once and 10 twice.
    for (const int side : {-1, 1, 2, 10, 10, 11}) {
        counts.AddCount(static_cast<PerfectSquareuSizeType>(side));
    }
    EXPECT_EQ(std::tuple(counts.x2, counts.x3, counts.x9, counts.x10), std::tuple(1, 0, 0, 2));
}

TEST_F(StatusTest, ExperienceBuffsActOnAGainButOnTheWholeOfAWrite) {
    const auto afterGain = [&] {
        // Passing false writes 2.5 past the buffs, so just the gain of 1 goes through them:
        // halved, it gives 2.5 + 0.5 = 3. A plain write of 4 is halved as a whole, to 2.
        Status.SetSpAttackExp(2.5f, false);
        Status.AddStatusFloat(StatusType::SpAttackExp, 1, true);
        return Status.SpAttackExp();
    };
    const auto afterWrite = [&] {
        Status.SetSpAttackExp(4);
        return Status.SpAttackExp();
    };
    // The two calls may run in either order, which is harmless because each lambda writes its own
    // starting value.
    EXPECT_EQ(std::pair(afterGain(), afterWrite()), std::pair(3.5f, 4.0f));
    Add(BuffType::HalfSpAttackExp, Permanent);
    EXPECT_EQ(std::pair(afterGain(), afterWrite()), std::pair(3.0f, 2.0f));
    Add(BuffType::NoneSpAttackExp, Permanent);
    EXPECT_EQ(std::pair(afterGain(), afterWrite()), std::pair(2.5f, 0.0f));
}

TEST_F(StatusTest, ItemBuffsRaiseExperienceOnceAndNoFurtherThanThree) {
    // A level-up ends on a whole number: 1.7 becomes 2, 3.5 comes down to the limit of 3, and 1.2
    // under a maximum of 1.5 falls to 1. Points keep their fraction, and 2.9 + 0.2 stops at 3.
    const struct {
        BuffType Type;
        float Gain, Before, Max, After;
    } cases[] = {
        {BuffType::SpAttackLevelUp, 1, 1.7f, 6, 2},
        {BuffType::SpAttackLevelUp, 1, 3.5f, 6, 3},
        {BuffType::SpAttackLevelUp, 1, 1.2f, 1.5f, 1},
        {BuffType::IncreaseSpPoint, 0.2f, 1, 6, 1.2f},
        {BuffType::IncreaseSpPoint, 0.2f, 2.9f, 6, 3},
    };
    for (const auto& c : cases) {
        ActorStatus gain;
        gain.SetSpAttackExp(c.Gain);
        // The maximum is set first because writing the experience is capped by it.
        Status.MaxSpAttackExp = c.Max;
        Status.SetSpAttackExp(c.Before);
        ActorStatusBuff buff(c.Type, 1);
        buff.Exec(Status, &gain);
        // The first call spent the single use, so this one must change nothing.
        buff.Exec(Status, &gain);
        EXPECT_FLOAT_EQ(Status.SpAttackExp(), c.After) << "from " << c.Before;
    }
}

TEST_F(StatusTest, CoolTimeBuffsChangeReadsAndLeaveTheStoredValue) {
    Add(BuffType::HalfWaitTime, Permanent);
    Add(BuffType::HalfWaitTime, Permanent);
    EXPECT_EQ(Status.MaxWaitTime(), 1.5f);
    // The second read shows that halving does not eat into the stored value.
    EXPECT_EQ(Status.MaxWaitTime(), 1.5f);

    Status.SetWaitTime(2);
    Add(BuffType::NextWaitTimeZero, 1);
    // A read with false goes past the buffs and leaves the single use unspent. The first
    // WaitTime() then spends it on a 0, and the next one sees the stored 2.
    EXPECT_EQ(Status.GetFloatStatus(StatusType::WaitTime, false), 2);
    EXPECT_EQ(Status.WaitTime(), 0);
    EXPECT_EQ(Status.WaitTime(), 2);
}

TEST_F(StatusTest, FlagsOutlastTheirBuffsButAReadyHoleDoesNot) {
    Add(BuffType::InverseProtection, 1.0f);
    Add(BuffType::DisableSecondTetiminoBase, 1.0f);
    Add(BuffType::ReadyHole, 1.0f);
    const auto flags = [&] {
        return std::tuple(Status.InverseProtection(), Status.SecondTetiminoBase(),
                          Status.ThirdTetiminoBase(), Status.ReadyHole());
    };
    // 0.75 and 0.25 add up to exactly 1 in binary, so rounding cannot delay the end of the buffs
    // beyond the second update.
    Buffs.Update(0.75f);
    EXPECT_EQ(flags(), std::tuple(true, false, true, true));
    Buffs.Update(0.25f);
    EXPECT_FALSE(Buffs.HasBuff(BuffType::InverseProtection));
    EXPECT_EQ(flags(), std::tuple(true, false, true, false));
}

TEST_F(StatusTest, ACloneKeepsItsProgressAndStartsAgain) {
    const auto buff = Add(BuffType::InvalidWaitTime, 2.0f);
    Buffs.Update(1.5f);
    const auto clone = buff->Clone();
    EXPECT_TRUE(buff->IsStart);
    EXPECT_FALSE(clone->IsStart);
    // The clone took over 1.5 of its 2, so another 0.5 ends it, while the original keeps a count
    // of its own and goes on.
    clone->UpdateOperationParam(0.5f);
    EXPECT_TRUE(clone->IsEnd());
    EXPECT_FALSE(buff->IsEnd());
    EXPECT_THROW(ActorStatusBuffWithEffect().Copy(*buff), Error);
}

TEST_F(StatusTest, ATriggerBuffFiresAtItsEndUnlessItIsRemoved) {
    const auto animator = Make(R"({"name":"Cell","components":[{"$type":"Animator","controller":{
        "states":[{"name":"Idle"},{"name":"On"},{"name":"Off"}],
        "transitions":[{"trigger":"Start","to":"On"},{"trigger":"End","to":"Off"}]}}]})")
                              ->GetComponent<Animator>();
    const auto stateAfter = [&](float seconds) {
        Buffs.Update(seconds);
        // The animator needs a step to act on a trigger that the update has set.
        Step();
        return std::string(animator->CurrentState().Name);
    };
    const auto begin = [&] {
        Buffs.AddStatusBuff(std::make_shared<ActorStatusBuffWithTrigger>(
            BuffType::ReadyHole, animator, "Start", "End", "Cancel", 1.0f));
        EXPECT_EQ(stateAfter(0.5f), "On");
    };

    begin();
    EXPECT_EQ(stateAfter(0.5f), "Off");

    begin();
    Buffs.ClearBuffs();
    EXPECT_EQ(stateAfter(0), "Off");

    begin();
    // Removal takes effect at the next update, so HasBuff is still true right after it. That
    // update runs well past the limit of 1, yet End must not fire, and the state stays On.
    Buffs.RemoveBuff(BuffType::ReadyHole);
    EXPECT_TRUE(Buffs.HasBuff(BuffType::ReadyHole));
    EXPECT_EQ(stateAfter(5), "On");
    EXPECT_FALSE(Buffs.HasBuff(BuffType::ReadyHole));
}

TEST_F(StatusTest, AnEffectShowsOnItsActorUntilTheBuffIsUsedUp) {
    const auto effect = std::make_shared<Template>(
        "Shield", std::make_shared<Json>(ParseJson(R"({"name":"Shield","active":false})")));
    const auto cell = SceneObject::Create("Cell")->AddComponent<ActorBehaviourCharactor>();
    Step();
    const auto spent = std::make_shared<ActorStatusBuff>(BuffType::None, 0);
    const auto buff = ActorStatusBuffWithEffect(BuffType::InverseProtection, effect, 1).Clone();
    // The buff behind one that ends is still visited in the same update.
    cell->StatusController()->AddStatusBuff(spent);
    cell->StatusController()->AddStatusBuff(buff);
    cell->StatusController()->Update(0);
    ASSERT_EQ(cell->Object().ChildCount(), 1);
    EXPECT_TRUE(cell->Object().Child(0)->IsActiveInHierarchy());

    // Spends the one use, here on the fixture's status and not the cell's. The update then drops
    // the buff, and after the step its effect object is gone.
    buff->Exec(Status, nullptr);
    cell->StatusController()->Update(0);
    Step();
    EXPECT_EQ(cell->Object().ChildCount(), 0);
}

using PlayerTest = StatusTest;

TEST_F(PlayerTest, TheComboFinishesInExactlyTheFrameThatItsTimeRunsOut) {
    // The first frame leaves 0.01 and the second passes zero. The end is reported in that frame
    // and not repeated in those after it.
    Status.ComboTime = 0.03f;
    std::vector<bool> finished;
    for (int frame = 0; frame < 4; ++frame) {
        Side.Update(0.02f);
        finished.push_back(Side.IsFinishCombo());
    }
    EXPECT_THAT(finished, testing::ElementsAre(false, true, false, false));

    Side.UpdateComboCount(4);
    Side.UpdateComboCount(1);
    EXPECT_EQ(std::pair(Status.ComboCount, Status.MaxComboCount), std::pair(1, 4));
}

TEST_F(PlayerTest, ABuffThatSkipsTheCoolTimeIsSpentByTheNextUpdate) {
    Status.SetWaitTime(3);
    Add(BuffType::NextWaitTimeZero, 1);
    Side.Update(0.25f);
    // The buff makes the update count down from 0 instead of 3. Reading -0.25 and not 0 also shows
    // that its use is spent.
    EXPECT_EQ(Status.WaitTime(), -0.25f);
    Status.SetWaitTime(3);
    Side.Update(0.25f);
    EXPECT_EQ(Status.WaitTime(), 2.75f);
}

TEST_F(PlayerTest, APieceLandsAfterItsTimeUnlessThePadIsTouchedAgain) {
    PlayerController controller(Side);
    controller.SetGamePad(std::make_unique<PersistenceGamePad>());
    GamePadData touch;
    touch.TouchScreenPosition = {10, 20, 0};
    const auto frame = [&](bool isOnPad) {
        touch.SetIsTouchPad(isOnPad);
        // The cast is unchecked, so the pad set above has to be a DelayGamePad.
        static_cast<DelayGamePad*>(controller.GamePad())->PushGamePadData(touch);
        controller.Update(0.5f);
        return controller.IsPutTetriminoOnField();
    };

    Status.LandingTime = 0.5f;
    controller.IsLandingMode = true;
    // This frame uses up the whole landing time, but the piece is put down in the next one.
    EXPECT_FALSE(frame(false));
    EXPECT_TRUE(frame(false));
    EXPECT_EQ(controller.TouchScreenPosition(), Vector3(0));
    EXPECT_FALSE(frame(true));
    // The position comes through just while the pad is touched, and its depth is then 9, not the 0
    // that was pushed.
    EXPECT_EQ(controller.TouchScreenPosition(), Vector3(10, 20, 9));
    controller.SetIsForcePutTetrimino(true);
    EXPECT_TRUE(frame(true));
}

}  // namespace
}  // namespace Kovra
