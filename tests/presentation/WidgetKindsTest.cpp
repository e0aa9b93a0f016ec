/*
 * Checks widgets for numbers, gauges and small controls by what a player would read off them. The
 * tests feed a source such as the clock, the score or a combo, step the game, then compare the
 * digits, texts, animator states or sizes found by path. Many widgets take time to arrive, so the
 * number of steps is part of what is expected: 60 make one second. Later checks often build on the
 * state that earlier ones left, so their order matters.
 */
#include "engine/ui/canvas/RectTransform.h"
#include "engine/ui/controls/Slider.h"
#include "foundation/application/Main.h"
#include "foundation/records/UserData.h"
#include "presentation/WidgetTest.h"
#include "presentation/combos/ComboCounters.h"
#include "presentation/controls/ToggleSwitch.h"
#include "presentation/gauges/RateGaugeUI.h"
#include "presentation/gauges/RelativeScoreGaugeUI.h"
#include "presentation/gauges/RepetitionRateGaugeUI.h"
#include "presentation/numbers/Digits.h"
#include "presentation/scores/ScoreReadouts.h"

namespace Kovra {
namespace {

using testing::ElementsAre;

class WidgetKindsTest : public WidgetTest {
protected:
    WidgetKindsTest() { Start(PlainStage(), 1, "Widgets"); }

    /// Every different reading over so many frames.
    std::vector<std::string> Watch(std::string_view path, int frames) {
        // Only neighbours are compared, so a reading that comes back later is listed again: 4, 4,
        // 5, 4 gives 4, 5, 4. The first reading is taken after a step, not at the call.
        std::vector<std::string> readings;
        while (frames-- > 0) {
            Game->Step();
            const std::string digits = DigitsOf(path);
            if (readings.empty() || readings.back() != digits) readings.push_back(digits);
        }
        return readings;
    }

    void ShowSeconds(float seconds, int frames = 1) {
        Clock().Stop();
        // The clock stands still, and the extra half keeps the reading away from the edge of a
        // second: 9 sets 9.5 left, which shows as 9.
        SetSecondsLeft(seconds + 0.5f);
        Game->Step(frames);
    }
};

TEST_F(WidgetKindsTest, AnImageNumberTurnsChangedDigitsAndSwapsLayouts) {
    ShowSeconds(9, 30);
    ShowSeconds(10);
    EXPECT_EQ(StateOf("#Seconds/Layout1/Digit1"), "Death");
    EXPECT_EQ(StateOf("#Seconds/Layout2/Digit2"), "Spawn");
    // From 10 to 11 only the ones change, so Digit1 plays Switch while the tens in Digit2 go on
    // with their Spawn.
    ShowSeconds(11);
    EXPECT_TRUE(IsShown("#Seconds/Layout1")) << "it is still dying";
    EXPECT_EQ(StateOf("#Seconds/Layout2/Digit1"), "Switch");
    EXPECT_EQ(StateOf("#Seconds/Layout2/Digit2"), "Spawn");

    ShowSeconds(9, 30);
    EXPECT_EQ(DigitsOf("#Seconds"), "9") << "back before the first swap was over";
    ShowSeconds(1500, 30);
    EXPECT_EQ(DigitsOf("#Seconds"), "999");
    ShowSeconds(-7, 30);
    EXPECT_EQ(DigitsOf("#Seconds"), "0");
}

TEST_F(WidgetKindsTest, ARowOfDigitsPadsCapsEasesAndSteps) {
    for (const auto& [number, shown] :
         {std::pair{7, "007"}, {0, "000"}, {1020, "1020"}, {123456, "9999"}, {-3, "000"}}) {
        Widget<ImmediateNumberUI>("#Padded").SetSourceNum(number);
        Game->Step();
        EXPECT_EQ(DigitsOf("#Padded"), shown);
    }

    auto& eased = Widget<LerpNumberUI>("#Eased");
    eased.SetSourceNum(300);
    // The numbers fit a steady ease of three seconds: after one, 300 / 3 = 100. The next starts at
    // 100, and after half its time 50 is left.
    Game->Step(61);
    EXPECT_NEAR(eased.CurrentNum, 100, 1);
    eased.SetSourceNum(0);
    Game->Step(91);
    EXPECT_NEAR(eased.CurrentNum, 50, 1) << "a new ease starts from what is shown";

    Widget<NumberAnimationUI>("#Stepped").SetSourceNum(7);
    // It climbs by three and shortens the last step: 3, 6, then 7. The second watch opens with 6,
    // as that is still shown.
    EXPECT_THAT(Watch("#Stepped", 20), ElementsAre("3", "6"));
    EXPECT_THAT(Watch("#Stepped", 90), ElementsAre("6", "7"));
}

TEST_F(WidgetKindsTest, ATextCountsUpOnTheGameClockAndCanBeSkipped) {
    auto& counted = Widget<NumberTextUI>("#Counted");
    counted.SetPoint(1000);
    Game->Step(61);
    EXPECT_EQ(TextOf("#Counted"), "333");
    Game->Press("PauseButton");
    Game->Step(2);
    const std::string paused = TextOf("#Counted");
    Game->Step(30);
    EXPECT_EQ(TextOf("#Counted"), paused);
    Game->Press("PauseButton");
    EXPECT_TRUE(Clock().IsPlay());

    counted.Skip = true;
    Game->Step();
    counted.SetPoint(500);
    Game->Step();
    EXPECT_EQ(TextOf("#Counted"), "1,000");

    counted.Skip = false;
    counted.AnimationTime = 0;
    counted.SetPoint(123456789);
    Game->Step(180);
    EXPECT_EQ(TextOf("#Counted"), "123,456,789");
    EXPECT_EQ(TextOf("#Decimal"), "1,234.56");
    EXPECT_EQ(TextOf("#Clock"), "00:02:05");
    EXPECT_EQ(TextOf("#Played"), "00:00:04");
    // A day, an hour, a minute and a second: 86400 + 3600 + 60 + 1.
    EXPECT_EQ(Digits::ClockText(90061), "1.01:01:01");
}

TEST_F(WidgetKindsTest, ScoresFollowTheirSourcesUpToWhatTheyCanShow) {
    Status().SetScore(12);
    Status().SetHighScore(123456);
    Main::Instance()->UserData->EndlessModePlayData.HighScore = 4321;
    Game->Step(3);
    EXPECT_LE(std::stoi(DigitsOf("#Odometer/Digit1/New")), 2) << "one for each roll";
    Game->Step(70);
    EXPECT_EQ(DigitsOf("#Odometer"), "12");
    EXPECT_EQ(DigitsOf("#Score"), "0012");
    // After 73 frames about 1.2 of the five seconds are over: 12 * 1.2 / 5 = 2.9, cut to 2.
    EXPECT_EQ(DigitsOf("#Sum"), "0002") << "it takes five seconds";
    EXPECT_EQ(DigitsOf("#LiveScore"), "12");
    EXPECT_EQ(DigitsOf("#HighScore"), "9999");
    EXPECT_EQ(DigitsOf("#Record"), "4321");
    EXPECT_EQ(GameRecordeScoreUI::GetScore(AppDefine::GameType::MultiStudy), 0);
}

TEST_F(WidgetKindsTest, ChainCountersClimbOneAtATimeAndFinishOnTheLastCount) {
    Put(Shape::O, {0, 0});
    EXPECT_THAT(Watch("#Chain", 60), testing::IsSupersetOf({"2", "3", "4"}));
    EXPECT_EQ(DigitsOf("#ChainRow"), "4");
    const auto& group = CurrentGame::Data()
                            ->GetTileGroupDataManager(PlayerType::I)
                            ->GetTileGroupDatas(TileGroupDataManager::GroupType::Player)
                            .front();
    // The ID ties the widget to the group that the piece just formed. Its forecast is read before
    // EndCombo resolves the group.
    Widget<ComboScoreUI>("#Forecast").ComboUIIndex = group->ID;
    const std::string forecast = std::to_string(group->ForecastScore);
    EXPECT_THAT(Watch("#Forecast", 2), ElementsAre(forecast));

    EndCombo();
    EXPECT_THAT(Watch("#Chain", 60), ElementsAre("4", ""));
    EXPECT_EQ(StateOf("#ChainRow/Digit1"), "Finish");
}

TEST_F(WidgetKindsTest, GaugesPlaceTheirPartsAndSurviveAnEmptyRange) {
    auto& gauge = Widget<RateGaugeUI>("Gauge/Bar");
    const float width = Widget<RectTransform>("Gauge/Bar").Width();
    EXPECT_FLOAT_EQ(gauge.FrontRectTransform()->Width(), width / 2);
    EXPECT_FLOAT_EQ(gauge.EndPointRectTransform()->Object().LocalPosition.x, width * 0.9f);
    // No share of an empty range can be worked out, so the bar must fall to zero width.
    gauge.Range = 0;
    Game->Step();
    EXPECT_EQ(gauge.FrontRectTransform()->Width(), 0);

    for (const auto& [share, shown] :
         {std::pair{0.5f, 0.5f}, {0.75f, 0.55f}, {0.995f, 0.995f}, {0.0f, 0.0f}}) {
        EXPECT_FLOAT_EQ(RelativeScoreGaugeUI().ConvertDetailRateWorld(share), shown);
    }

    const auto stack = TestHost::Make(
        R"({"name": "Stack", "children": [{"name": "A"}, {"name": "B"}, {"name": "C"}],
        "components": [{"$type": "RepetitionRateGaugeUI", "_gaugeList": ["A", "B", "C"]}]})");
    // The cases run on one gauge, so each starts from the bars that the last one left. 2.25 fills
    // B and puts a quarter in C; 7.5 is past the last bar and stays on C. -0.5 changes nothing,
    // hence the same widths as for 1.5, and 0.25 touches only A, so B keeps its 0.5.
    const std::pair<float, std::vector<float>> cases[] = {{2.25f, {0, 1, 0.25f}},
                                                          {7.5f, {0, 1, 0.5f}},
                                                          {1.5f, {1, 0.5f, 0}},
                                                          {-0.5f, {1, 0.5f, 0}},
                                                          {0.25f, {0.25f, 0.5f, 0}}};
    for (const auto& [rate, expected] : cases) {
        stack->GetComponent<RepetitionRateGaugeUI>()->Rate = rate;
        Game->Step();
        std::vector<float> widths;
        for (const auto& bar : stack->Children())
            widths.push_back(bar->IsActiveSelf() ? bar->LocalScale.x : 0);
        EXPECT_EQ(widths, expected) << rate;
    }
}

TEST_F(WidgetKindsTest, ASwitchSlidesTakesNoTapsOnTheWayAndSurvivesBeingHidden) {
    auto& toggle = Widget<ToggleSwitch>("#Switch");
    const SceneObject& handle = *toggle.Object().Find("Knob");
    const float off = handle.LocalPosition.x;
    ASSERT_LT(off, 0);

    Game->Press("Switch");
    // The second press falls into the slide and is ignored; otherwise the switch would be off
    // again.
    Game->Press("Switch");
    Game->Step();
    EXPECT_TRUE(toggle.IsOn());
    EXPECT_THAT(handle.LocalPosition.x, testing::AllOf(testing::Gt(off), testing::Lt(-off)));

    // Hiding cuts the slide short, and the handle must then stand at its end, not halfway.
    toggle.Object().SetActive(false);
    toggle.Object().SetActive(true);
    EXPECT_EQ(handle.LocalPosition.x, -off);
    Game->Press("Switch");
    EXPECT_FALSE(toggle.IsOn());
    // Set while the slide to off is under way, this must end the slide as well as move the handle;
    // the three frames would show it drifting.
    toggle.SetValueOnDirect(true);
    Game->Step(3);
    EXPECT_EQ(handle.LocalPosition.x, -off);
}

TEST_F(WidgetKindsTest, SmallControlsSnapSwapAndDestroy) {
    const Vector2 middle = Game->FindControl("Slider")->Position;
    Game->Tap(middle + Vector2(6, 0));
    EXPECT_EQ(TextOf("#Slider/Value"), "5.0 s");
    Game->Drag(middle, middle + Vector2(31, 0));
    EXPECT_EQ(TextOf("#Slider/Value"), "7.0 s");
    Game->Drag(middle, middle + Vector2(73, 0));
    EXPECT_EQ(Widget<Slider>("#Slider").Value(), 10);

    Game->Press("Mute");
    EXPECT_TRUE(IsShown("#Mute/On"));
    EXPECT_FALSE(IsShown("#Mute/Off"));

    // The press is held so that the icon's tint can be seen; that Mute is gone is checked after
    // the release.
    Game->Down(Game->FindControl("Discard")->Position);
    Game->Step(20);
    EXPECT_NE(Widget<Image>("#Discard/Face/Icon").Tint, Color{});
    Game->Up();
    EXPECT_FALSE(Game->FindControl("Mute"));
}

}  // namespace
}  // namespace Kovra
