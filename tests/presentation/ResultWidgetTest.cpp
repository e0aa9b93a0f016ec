/*
 * Checks the result screen's meters, texts and step sequence in a scene made for them. The fixture
 * hands its own result object to the scene's manager; a test fills that object in, then switches
 * widgets on or starts the sequence, and reads the fills and texts after a number of frames.
 * Values must be set before a widget is switched on, since it starts counting from there.
 */
#include "board/input/InputManager.h"
#include "board/records/ResultData.h"
#include "drive/Driver.h"
#include "engine/core/World.h"
#include "engine/ui/graphics/Text.h"
#include "foundation/clocks/Timer.h"
#include "foundation/scenes/MenuSceneKinds.h"
#include "presentation/results/ResultUIController.h"
#include "support/EngineTest.h"

namespace Kovra {
namespace {

class ResultWidgetTest : public LoggedTest {
protected:
    // The scene runs a few frames first, so that its manager exists and can be given the shared
    // result.
    ResultWidgetTest() {
        Game.Step(5);
        World::FindFirst<GameResultManager>()->ResultData = Result;
    }

    static SceneObject& Widget(std::string_view name) { return *World::FindObject(name, true); }
    static float FillOf(std::string_view name) { return Widget(name).LocalScale.x; }
    static std::string TextOf(std::string_view name) {
        return Widget(name).GetComponent<Text>()->Value;
    }

    Driver Game{{.Scene = "Test/ResultWidgets"}};
    std::shared_ptr<MultiPlayResultData> Result = std::make_shared<MultiPlayResultData>();
};

TEST_F(ResultWidgetTest, MetersCountToTheirShareAndNeverPastFull) {
    // The share is 800 / 400 = 2, capped at 1. Half way through, the fill is 0.5, so the meter
    // counts towards the capped value; counting towards 2 would have filled it by then.
    Result->SumScore = 800;
    Result->DesiredScore = 400;
    for (const char* meter : {"SingleMeter", "VersusMeter"}) Widget(meter).SetActive(true);
    Game.Step(31);
    EXPECT_NEAR(FillOf("SingleMeter"), 0.5, 0.03);
    Game.Step(60);
    EXPECT_EQ(FillOf("SingleMeter"), 1);
    EXPECT_EQ(FillOf("VersusMeter"), 0.8f);
}

TEST_F(ResultWidgetTest, AMeterWithoutAMaximumShowsEmpty) {
    // The desired score is left unset, so there is nothing to divide by, and the meter must stay
    // at exactly 0.
    Result->SumScore = 800;
    Widget("SingleMeter").SetActive(true);
    Game.Step(90);
    EXPECT_EQ(FillOf("SingleMeter"), 0);
}

TEST_F(ResultWidgetTest, TextsShowTheirKindOfValue) {
    // Fractions are cut off, not rounded: 12.9 gives "12" and 0.875 gives "87%". The lead of 10 -
    // 20 is shown as "0" rather than as a negative number. The best score begins at the old 500
    // and counts up to the new 900.
    Result->Time = 12.9f;
    Result->Ozon = 0.875f;
    Result->PlayerScore = 10;
    Result->EnemyScore = 20;
    Result->HighScore = 500;
    Result->SumScore = 900;
    Result->Exp = 42;
    for (const char* text : {"Time", "Ozone", "Lead", "Best", "Exp"}) Widget(text).SetActive(true);
    Game.Step();
    EXPECT_EQ(TextOf("Best"), "500");
    Game.Step(90);
    EXPECT_THAT((std::array{TextOf("Time"), TextOf("Ozone"), TextOf("Lead"), TextOf("Best"),
                            TextOf("Exp")}),
                testing::ElementsAre("12", "87%", "0", "900", "42"));
}

TEST_F(ResultWidgetTest, ATouchAlwaysStartsTheNextStepButEndsOnlyTheCountsThatMaySkip) {
    Result->SumScore = Result->DesiredScore = 1000;
    InputManager::Instance()->AutoUpdate = true;
    Timer clock;
    clock.Update(FrameSeconds);
    const auto sequence = World::FindFirst<ResultUIController>();
    sequence->AnimationStart(clock);
    Game.Step(25);
    EXPECT_FALSE(Widget("SingleMeter").IsActiveSelf()) << "an empty step lasts its time";
    Game.Step(10);

    Game.Tap({10, 10});
    EXPECT_TRUE(Widget("VersusMeter").IsActiveSelf());
    EXPECT_FALSE(sequence->IsEnd);
    Game.Tap({10, 10});
    Game.Step(2);
    EXPECT_TRUE(sequence->IsEnd);
    EXPECT_EQ(FillOf("VersusMeter"), 1);
    // The first tap went on to the next step without filling this meter, while the second tap
    // brought VersusMeter straight to 1.
    EXPECT_LT(FillOf("SingleMeter"), 0.5);
}

}  // namespace
}  // namespace Kovra
