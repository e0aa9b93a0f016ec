/*
 * Plays through the menus as a player would: it presses named controls, taps and drags at points,
 * steps frame by frame, and checks the scene, the board, the result's figures and the logged
 * errors that follow. Open builds a new Driver, and nearly all the other helpers work on the game
 * which that Driver runs, so a test opens a scene before anything else. Some tests walk in from
 * the first screen; others open a scene directly and use Hand to supply what the scene before it
 * would have passed on. Tests of bad data change the live map through Map or SetAreaRow, then take
 * the errors they expect.
 */
#include <set>

#include "drive/Driver.h"
#include "drive/GameView.h"
#include "engine/animation/TimelineDirector.h"
#include "engine/core/World.h"
#include "engine/services/Resources.h"
#include "engine/services/Touches.h"
#include "engine/ui/graphics/Text.h"
#include "foundation/application/Main.h"
#include "foundation/scenes/SceneLoader.h"
#include "foundation/tables/StageTables.h"
#include "menus/core/MenuData.h"
#include "menus/core/MenuDataManager.h"
#include "menus/map/AreaMapDesigner.h"
#include "menus/map/AreaMapProcessor.h"
#include "menus/title/ScrollObjectSet.h"
#include "presentation/numbers/Digits.h"
#include "support/Bot.h"
#include "support/EngineTest.h"

namespace Kovra {
namespace {

using namespace testing;

/// The screens behind the first screen's STAGES button.
class JourneyTest : public LoggedTest {
protected:
    void Open(const std::string& scene) {
        // The old game is gone before the next is built, so a test can open several in a row
        // without two of them overlapping. Each gets the same seed.
        Game.reset();
        Game.emplace(DriverOptions{.Scene = scene, .Seed = 1});
    }

    void Go(std::string_view button, std::string_view scene) {
        Game->PressWhenReady(button);
        Game->WaitForScene(scene);
    }

    // Takes the long way in, Bootstrap to StandAloneTitle to Title, so the target scene receives
    // what these screens really pass on.
    void OpenFromTheFirstScreen(std::string_view button, std::string_view scene) {
        Open("Bootstrap");
        Game->WaitForScene("StandAloneTitle");
        Go("StagesButton", "Title");
        Go(button, scene);
    }

    /// The board as the game starts.
    std::vector<TileStateFlag> Board() {
        // A game that never starts is recorded here as a failure but doesn't end the function;
        // value() then throws if there is still no game to read.
        EXPECT_TRUE(Game->StepUntil([] {
            const auto game = GameView::Read();
            return game && game->IsStarted && !game->IsPaused;
        }));
        return GameView::Read().value().Cells;
    }

    void Retire() {
        // Called for its wait alone: the pause button is pressed only once the game has started
        // and isn't paused.
        Board();
        for (const char* button : {"PauseButton", "RetireButton", "RetireYesButton"}) {
            Game->PressWhenReady(button);
        }
    }

    // Y grows downwards here, so a positive distance moves the finger down, which brings the sky,
    // and a negative one brings the ground. The 60 frames afterwards let the slide finish; during
    // it the map offers no stages.
    void DragBy(float down) {
        Game->Drag({740, 640}, {740, 640 + down});
        Game->Step(60);
    }

    // Looks at the present frame without waiting, so it can also show that a control is absent.
    bool CanPress(std::string_view name) const { return Game->FindControl(name).has_value(); }

    static Ref<SceneObject> At(const char* root, std::string_view path) {
        return World::FindObject(root)->Find(path);
    }

    /// Waits for the result's counter to stop at that score.
    bool ShowsScore(std::string_view counter, int score) {
        return Game->StepUntil([&] {
            const std::string shown = At("Canvas", counter)->GetComponent<Text>()->Value;
            return shown == Digits::Grouped(std::to_string(score), 3);
        });
    }

    static Ref<AreaMapManager> Map() {
        return Main::Instance()->CurrentMenuScene().As<AreaMapManager>();
    }

    /// Only until the map is built.
    static void SetAreaRow(const AreaMapParam& row) {
        // Casting to a reference makes this throw std::bad_cast when the current menu's data is of
        // another kind, so a call made in the wrong scene can't pass unnoticed.
        dynamic_cast<AreaMapMenuData&>(*Map()->MenuDataManager->MenuData())
            .AreaMapDataManager.SetParam("001", row);
    }

    /// The figure at the end of the result's meter.
    static int MeterGoal() {
        std::string text = At("Canvas", "#Meter/Goal")->GetComponent<Text>()->Value;
        // Without this, stoi would stop at the first comma and read "12,000" as 12.
        std::erase(text, ',');
        return std::stoi(text);
    }

    /// Follows the result's meter through its count: it rises by steps to the share of `goal`
    /// that `score` makes, and stops there.
    void ExpectMeterCountsTo(int score, int goal) {
        const Ref<SceneObject> fill = At("Canvas", "#Meter/Fill");
        std::vector<float> fills;
        // Recording starts with the next frame, so call this as soon as the result opens, before
        // any helper that steps the game. Three seconds of frames have to cover the whole count.
        for (int frame = 0; frame < 180; ++frame) {
            Game->Step();
            fills.push_back(fill->LocalScale.x);
        }
        // The meter is full at the goal: 300 of 1200 gives 0.25, and 1500 of 1200 still gives 1.
        // The goal must be above zero, since it divides.
        const float share = static_cast<float>(std::min(score, goal)) / static_cast<float>(goal);
        EXPECT_FLOAT_EQ(fills.back(), share);
        EXPECT_TRUE(std::ranges::is_sorted(fills));
        // Sorted values may repeat, so a meter that rests for some frames passes, while one that
        // jumps straight to its end has too few distinct values. A score of zero would fail here
        // too, so callers need a positive one.
        EXPECT_GT(std::set(fills.begin(), fills.end()).size(), 10u) << "it jumped";
    }

    static bool ShowsWin() { return At("Result", "Won")->IsActiveSelf(); }
    static SceneLoader& Loader() { return *Main::Instance()->SceneLoader; }

    // Replaces the packet left by the previous scene with one that holds a single value and claims
    // to come from `from`. Call it before the receiving scene reads its packet, in practice right
    // after Open and before the first step. The value's type counts as well as its content: one
    // test passes a string as the stage index to provoke an error.
    static void Hand(SceneType from, std::string_view key, std::any value) {
        auto packet = std::make_shared<ScenePacket>(from);
        packet->SetPrameter(key, std::move(value));
        Loader().SetPrevScenePacket(std::move(packet));
    }

    // Empty until Open is called, and replaced at each further call, so references into an earlier
    // game don't outlast it.
    std::optional<Driver> Game;
};

TEST_F(JourneyTest, GroundAndSkyStagesLeadBackToTheMap) {
    OpenFromTheFirstScreen("MapButton", "AreaCutScene");
    Game->WaitForScene("AreaMap");

    Go("Stage1", "SinglePlay");
    const auto first = Board();
    ASSERT_TRUE(Bot(*Game).Play());
    // Taken while the finished game can still be read, before the result's scene replaces it.
    const int score = GameView::Read()->Player().Score;
    Game->WaitForScene("SinglePlayResult");
    EXPECT_TRUE(ShowsWin());
    // 100001 is the ID 000100001 without its leading zeros: area 001, then 00 for a ground stage,
    // then stage 001.
    const int target = StageDataManager().StageDatas.FindItem(100001)->Params.gauge_point;
    ASSERT_GT(target, 0);
    EXPECT_EQ(MeterGoal(), target);
    // The meter comes first because ShowsScore steps the game while it waits, and would use up
    // frames of the count.
    ExpectMeterCountsTo(score, target);
    EXPECT_TRUE(ShowsScore("#Score", score));
    Go("NextButton", "AreaMap");

    Go("SecretStage11", "SinglePlay");
    // A different board shows that the chosen stage was loaded and not the first one again.
    EXPECT_NE(Board(), first);
    Retire();
    Game->WaitForScene("SinglePlayResult");
    EXPECT_FALSE(ShowsWin());
    Go("NextButton", "AreaMap");

    Game->Step(30);
    // The sky has a Stage1 of its own: the name that led to SinglePlay on the ground leads to
    // MultiPlay after this drag.
    DragBy(200);
    Go("Stage1", "MultiPlay");
    // The bot's result isn't checked, as the game is given up anyway. It plays only so that the
    // player has a score above zero for the meter.
    Bot(*Game).Play(900);
    Retire();
    // Both scores are read after retiring, when play has ended, and before the result's scene
    // takes over.
    const int playerScore = GameView::Read()->Player().Score;
    const int rivalScore = GameView::Read()->Sides.back().Score;
    Game->WaitForScene("MultiPlayResult");
    EXPECT_FALSE(ShowsWin());
    ASSERT_GT(playerScore, 0);
    ExpectMeterCountsTo(playerScore, MeterGoal());
    EXPECT_TRUE(ShowsScore("#EnemyScore", rivalScore));
    Go("NextButton", "AreaMap");

    Go("CloseButton", "Title");
    Go("CloseButton", "StandAloneTitle");
}

// A button whose ID has no row would play the built-in stage with no more than a warning.
TEST_F(JourneyTest, TheMapsButtonsAndTheStageTablesRowsMatch) {
    std::vector<int> buttons;
    for (const bool isSky : {false, true}) {
        // Each press starts to leave the map, so every button needs a newly opened one. The 120
        // frames let the last stages appear, since Controls is asked for them straight afterwards.
        const auto showRoad = [&] {
            Open("AreaMap");
            Game->Step(120);
            if (isSky) DragBy(200);
        };
        showRoad();
        for (const Control& button : Game->Controls()) {
            // Matches "SecretStage11" as well as "Stage1", and passes over controls such as
            // "SkyButton" and "CloseButton".
            if (button.Name.find("Stage") == std::string::npos) continue;
            showRoad();
            Game->PressWhenReady(button.Name);
            // The ID is read from the packet as soon as the button is pressed, without waiting for
            // the game to load. stoi turns the zero-padded text into the number that the table
            // uses.
            buttons.push_back(
                std::stoi(Loader().GetParameterFromPrevScenePacket(std::string(), "STAGE_ID")));
        }
    }

    const StageDataManager table;
    std::vector<int> rows;
    for (const StageDataItem& row : table.StageDatas.Items) rows.push_back(row.ID);
    // Order doesn't matter but number does: a row without a button, a button without a row, or two
    // buttons that share an ID all fail.
    EXPECT_THAT(buttons, UnorderedElementsAreArray(rows));
}

TEST_F(JourneyTest, TheTourRunsToItsEndingAndStartsAgain) {
    OpenFromTheFirstScreen("TourButton", "TitleForFairo");

    // Copied because the manager is a temporary that ends with this statement, while the rows are
    // needed throughout the test.
    const StageDatas tour = StageDataForFairoManager().StageDatas;
    std::vector<std::vector<TileStateFlag>> boards[2];
    for (const bool isSecondRun : {false, true}) {
        Game->PressWhenReady("StartButton");
        int number = 0;
        for (const std::string mode : {"Single", "Single", "Single", "Single", "Multi"}) {
            Game->WaitForScene(mode + "Play");
            boards[isSecondRun].push_back(Board());
            // The first run plays each stage out and the second retires from each, so the tour has
            // to go on after either. The board is stored beforehand, which keeps the two lists
            // comparable.
            if (isSecondRun) Retire();
            ASSERT_TRUE(Bot(*Game).Play());
            Game->WaitForScene(mode + "PlayResult");
            if (mode == "Single") {
                // `number` goes up only for single stages, so the four goals are compared with
                // rows Solo 1 to 4, and the Multi stage is left out.
                EXPECT_EQ(MeterGoal(), tour.FindItem("Solo", ++number)->Params.gauge_point);
            }
            Game->PressWhenReady("NextButton");
        }
        Game->WaitForScene("Ending");
        // At 60 frames a second this tap comes after about 2.8 s and must be ignored. With the 20
        // frames that follow, the second tap comes after about 3.2 s and must work.
        Game->Step(170);
        Game->Tap({100, 300});
        Game->Step(20);
        EXPECT_FALSE(Game->IsBusy()) << "the ending can't be left in its first three seconds";
        Game->Tap({100, 300});
        Game->WaitForScene("TitleForFairo");
    }
    EXPECT_EQ(boards[0], boards[1]);
    // Five different boards, so the equality above can't come from one stage being repeated.
    EXPECT_THAT(std::set(boards[0].begin(), boards[0].end()), SizeIs(5));
    Go("CloseButton", "Title");
}

TEST_F(JourneyTest, ATourLeftHalfwayLeavesNoTrace) {
    OpenFromTheFirstScreen("TourButton", "TitleForFairo");
    Go("StartButton", "SinglePlay");
    const auto first = Board();
    Retire();
    Game->WaitForScene("SinglePlayResult");
    Go("CloseButton", "Title");
    Go("TourButton", "TitleForFairo");
    Go("StartButton", "SinglePlay");
    EXPECT_EQ(Board(), first);

    for (const char* scene : {"StandAloneTitle", "AreaMap"}) {
        // The index is anything but zero, so the zero read back shows that loading these scenes
        // dropped it and not that it was zero all along.
        Hand(SceneType::FairoStageLoader, "CURRENT_STAGE_INDEX", 2);
        Loader().LoadScene(SceneLoader::ConvertSceneStringToSceneType(scene),
                           TransitionType::AlphaFade, Main::Instance()->CurrentScene);
        Game->WaitForScene(scene);
        Game->Step();
        EXPECT_EQ(Loader().GetParameterFromPrevScenePacket(0, "CURRENT_STAGE_INDEX"), 0) << scene;
    }
}

TEST_F(JourneyTest, TheStopBeforeTheEndingSaysNoStageFollows) {
    // The index names the stage just played. The tour has five: after 4 the Multi stage is still
    // to come, after 5 only the ending.
    for (const auto& [lastStage, next] : {std::pair{4, "MultiPlay"}, {5, "Ending"}}) {
        Open("FairoStageLoader");
        Hand(SceneType::SinglePlay, "CURRENT_STAGE_INDEX", lastStage);
        Game->Step();
        const bool saysOnward = World::FindObject("Canvas")->Find("Onward")->IsActiveSelf();
        // `next` is a C string, so one side is made a std::string to compare the text and not the
        // pointers.
        EXPECT_EQ(saysOnward, next == std::string("MultiPlay")) << next;
        Game->WaitForScene(next);
    }
}

TEST_F(JourneyTest, ATourThatCannotGoOnReturnsToItsTitle) {
    Open("FairoStageLoader");
    Hand(SceneType::SinglePlay, "CURRENT_STAGE_INDEX", std::string("two"));
    Game->WaitForScene("TitleForFairo");
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("CURRENT_STAGE_INDEX")));
}

TEST_F(JourneyTest, ALongEnoughDragOrAButtonSwitchesTheView) {
    Open("AreaMap");
    Game->Step(90);
    // The cases form a chain, each starting from the view the last one left. Starting on the
    // ground, -300 changes nothing, 89 falls just short, 90 brings the sky, 300 keeps it, and -90
    // brings the ground back. Reordering them changes what each one proves.
    for (const auto& [down, showsGround] :
         {std::pair{-300.f, true}, {89.f, true}, {90.f, false}, {300.f, false}, {-90.f, true}}) {
        DragBy(down);
        EXPECT_EQ(CanPress("Stage10"), showsGround) << down;
        EXPECT_EQ(CanPress("GroundButton"), !showsGround) << down;
    }

    Game->PressWhenReady("SkyButton");
    Game->Step(10);
    // Ten frames into the slide, a 300 drag up would bring the ground if the map listened. The
    // ground's button, pressed next, is offered only in the sky, so it also shows that neither the
    // drag nor the tap turned the view.
    Game->Drag({740, 640}, {740, 340}, 3);
    EXPECT_FALSE(AreaMapProcessor::IsGround()) << "the view is still moving";
    Game->Tap({740, 640});
    Game->PressWhenReady("GroundButton");
    Game->Step(60);

    // The drag runs from 50 above the button's centre to 50 below it. That makes 100, over the 90
    // that switches the view, so the sky must appear and the stage must not start.
    const Vector2 stage = Game->FindControl("Stage10").value().Position;
    Game->Drag(stage - Vector2(0, 50), stage + Vector2(0, 50), 5);
    Game->Step(60);
    EXPECT_TRUE(CanPress("GroundButton")) << "a drag within a stage's button doesn't start it";
}

// The map ignores its signs and its stages while it slides. Up and back down, on every frame, a
// sign that is offered must switch the view when tapped, and a stage is offered only with a sign,
// once the view stands still; so it is from the frame in which a drag starts the slide.
TEST_F(JourneyTest, AMapControlIsOfferedOnlyWhileATapOnItWorks) {
    const auto isStage = [](const Control& control) {
        return control.Name.find("Stage") != std::string::npos;
    };
    Open("AreaMap");
    Game->PressWhenReady("SkyButton");
    // The first round catches the slide that SkyButton has just begun, and the second the slide
    // begun by the first round's tap. That is why no frames are stepped between them.
    for (const auto& [sign, toGround] : {std::pair{"GroundButton", true}, {"SkyButton", false}}) {
        ASSERT_NE(AreaMapProcessor::IsGround(), toGround);
        int frame = 0;
        for (; frame < 60; ++frame, Game->Step()) {
            const std::vector<Control> controls = Game->Controls();
            // Takes whichever sign is on offer, not the expected one: a wrong sign would leave the
            // view as it is and fail the check after the tap.
            const auto offered = std::ranges::find_if(controls, [](const Control& control) {
                return control.Name == "GroundButton" || control.Name == "SkyButton";
            });
            if (offered == controls.end()) {
                EXPECT_FALSE(std::ranges::any_of(controls, isStage))
                    << "a stage is offered " << frame << " frames into the slide";
                continue;
            }
            Game->Tap(offered->Position);
            ASSERT_EQ(AreaMapProcessor::IsGround(), toGround)
                << offered->Name << " took a tap that did nothing, " << frame << " frames in";
            break;
        }
        // The loop breaks after a tap that worked, so a count of 60 means that no sign turned up.
        EXPECT_LT(frame, 60) << sign << " was never offered";
    }
    Game->Step(60);
    EXPECT_TRUE(CanPress("GroundButton")) << "the sky is in view again";

    Game->Down({740, 640});
    // The finger is moved by hand, 20 at a time, and stops as soon as the view switches.
    // Game->Drag would also lift it, and the controls must be checked while it is still down.
    for (float y = 640; !AreaMapProcessor::IsGround() && y > 240; y -= 20) Game->Move({740, y});
    ASSERT_TRUE(AreaMapProcessor::IsGround()) << "a drag up brings the ground";
    EXPECT_FALSE(std::ranges::any_of(Game->Controls(), isStage));
    Game->Up();
}

// The stages pop in one after another, the last almost a second after the map: a tap where one
// is yet to appear finds the map beneath it.
TEST_F(JourneyTest, AStageTakesTapsOnlyOnceItHasAppeared) {
    constexpr Vector2 secret11{116, 502};
    Open("AreaMap");
    // The sign is offered before the stages have popped in, which gives a moment when the map
    // takes input but the secret stage isn't there yet.
    ASSERT_TRUE(Game->StepUntil([&] { return CanPress("SkyButton"); }));
    EXPECT_FALSE(CanPress("Stage10"));
    EXPECT_FALSE(CanPress("SecretStage11"));
    Game->Tap(secret11);
    Game->Step(30);
    EXPECT_EQ(Game->Scene(), "AreaMap");
    EXPECT_FALSE(Game->IsBusy());

    ASSERT_TRUE(Game->StepUntil([&] { return CanPress("SecretStage11"); }, 60));
    // Ties the fixed point to the real button. If the layout moved it, the earlier tap would have
    // hit bare map and proved nothing.
    ASSERT_EQ(Game->FindControl("SecretStage11").value().Position, secret11);
    Game->Tap(secret11);
    Game->WaitForScene("SinglePlay");
}

TEST_F(JourneyTest, AStageIDSpellsOutItsButton) {
    Open("AreaMap");
    Game->Step(90);
    // Changed only after the map has been built, as building it with an area that has no row logs
    // an error.
    Map()->AreaID = 21;
    // The ID is one digit, the area in three, two digits for the view and the number in three.
    // With area 21, "esc_" and "3" give 1, 021, 11, 003. The leading 1 comes with the kinds that
    // start with "e", and 11 with the "sc" kinds, which also lead to MultiPlay.
    for (const auto& [kind, number, id, scene] : {std::tuple{"g_", "07", "002100007", "SinglePlay"},
                                                  {"eg_", "12", "102100012", "SinglePlay"},
                                                  {"sc_", "1", "002111001", "MultiPlay"},
                                                  {"esc_", "3", "102111003", "MultiPlay"}}) {
        const auto stage = AreaMapProcessor::GetAreaMapChangeStageData(kind, number);
        EXPECT_EQ(stage.StageID, id);
        EXPECT_EQ(stage.SceneName, scene);
    }
}

TEST_F(JourneyTest, AFaultyMapIsLoggedAndCanBeLeft) {
    const auto loseRow = [] { Map()->AreaID = 7; };
    const auto loseTemplate = [] { SetAreaRow({"Scene/Area/Nowhere", "Scene/Area/Area1Name"}); };
    // Unlike the two above, this needs a finished map: it renames a built button, then runs
    // CreateButtons again so that the name is read a second time.
    const auto misnameButton = [&] {
        Game->Step(90);
        At("Canvas", "#Road")->Find("Stage2")->Name = "Stage2b";
        dynamic_cast<AreaMapProcessor&>(*Map()->MenuProcessor())
            .CreateButtons(*At("Canvas", "#Road"), *World::FindFirst<AreaMapDesigner>(), "Stage",
                           "g_");
    };

    using Case = std::pair<std::function<void()>, const char*>;
    for (const auto& [damage, message] :
         {Case{loseRow, "007"}, Case{loseTemplate, "Nowhere"}, Case{misnameButton, "Stage2b"}}) {
        Open("AreaMap");
        Game->Step();
        damage();
        Game->Step(60);
        DragBy(200);
        // Being able to drag and then close shows that the menu still runs. The error list must
        // hold exactly one message, which names the culprit.
        Go("CloseButton", "Title");
        EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr(message)));
    }
}

TEST_F(JourneyTest, AMapWhoseNamePlateIsNoTemplateStillStartsStages) {
    // Here the map's own template is good and only the name plate's path is wrong. The first path
    // does lead to a resource, but to a Timeline.
    for (const char* path : {"Scene/CutScene/Area1Opening", "Data/Stage/Stage"}) {
        Open("AreaMap");
        Game->Step();
        SetAreaRow({"Scene/Area/Area1Map", path});
        Go("Stage1", "SinglePlay");
        EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr(path)));
    }
}

TEST_F(JourneyTest, TheFinalePlaysTheEndingAndTheTitleTheOpening) {
    const auto plays = [&](const char* timeline) {
        Game->Step(10);
        return World::FindFirst<TimelineDirector>()->Timeline() ==
               Resources::Load<Timeline>(timeline);
    };
    Open("AreaMap");
    Game->Step(30);
    Game->PressWhenReady("SkyButton");
    Go("FinaleButton", "AreaCutScene");
    EXPECT_TRUE(plays("Scene/CutScene/Area1Ending"));
    Game->WaitForScene("AreaMap");

    Go("CloseButton", "Title");
    // This game was opened on the map, so the opening hasn't been shown yet. Having seen the
    // ending must not count as having seen it.
    Go("MapButton", "AreaCutScene");
    EXPECT_TRUE(plays("Scene/CutScene/Area1Opening"));
    Game->PressWhenReady("SkipButton");
    Game->WaitForScene("AreaMap", 180);
}

TEST_F(JourneyTest, TheAreasOpeningPlaysOnceARun) {
    OpenFromTheFirstScreen("MapButton", "AreaCutScene");
    Game->PressWhenReady("SkipButton");
    Game->WaitForScene("AreaMap");
    Go("CloseButton", "Title");

    bool playsAgain = false;
    Game->PressWhenReady("MapButton");
    EXPECT_TRUE(Game->StepUntil([&] {
        // Checked on every frame, because a cut scene that came and went would leave no sign once
        // the map is reached.
        playsAgain = playsAgain || Game->Scene() == "AreaCutScene";
        return Game->Scene() == "AreaMap" && !Game->IsBusy();
    }));
    EXPECT_FALSE(playsAgain);
}

// A frame that is busy for a while holds back the taps given in it, and shows them one a frame,
// long after the screen that they were meant for has gone.
TEST_F(JourneyTest, TapsGivenToTheCutSceneNeverReachTheMap) {
    constexpr Vector2 stage2{388, 1142};
    OpenFromTheFirstScreen("MapButton", "AreaCutScene");
    Game->PressWhenReady("SkipButton");
    ASSERT_TRUE(Game->StepUntil([&] { return Game->IsBusy(); }));
    // All 60 taps go straight to Touches with no step between them, so they pile up in one frame.
    // FlipY is needed because Touches counts y from the other edge than the Driver does.
    for (int tap = 0; tap < 60; ++tap) {
        Touches::Press(Driver::FlipY(stage2));
        Touches::Release();
    }
    Game->WaitForScene("AreaMap");
    // At one tap a frame, 180 frames are more than enough for the 60 to come through if any were
    // kept.
    Game->Step(180);
    EXPECT_EQ(Game->Scene(), "AreaMap");

    // Shows that the point really is the button's and that a tap there works, without which the
    // check above would pass for any empty spot.
    ASSERT_EQ(Game->FindControl("Stage2").value().Position, stage2);
    Game->Tap(stage2);
    Game->WaitForScene("SinglePlay");
}

// The opening lasts 11 s.
TEST_F(JourneyTest, TheCutScenesSkipStaysFromItsFirstFrameAndWorksAtOnce) {
    const auto openTheCutScene = [&] {
        Open("Title");
        Game->PressWhenReady("MapButton");
        ASSERT_TRUE(Game->StepUntil([&] { return CanPress("SkipButton"); }));
    };
    openTheCutScene();
    // Gathers the frame numbers instead of stopping at the first, so a failure shows whether the
    // button flickers or goes for good.
    std::vector<int> missing;
    for (int frame = 1; frame <= 60; ++frame) {
        Game->Step();
        if (!CanPress("SkipButton")) missing.push_back(frame);
    }
    EXPECT_THAT(missing, IsEmpty());

    openTheCutScene();
    // Press and not PressWhenReady, on a newly opened scene: the button has to work in the very
    // frame in which it is first seen. The 180 frames allowed are 3 s, far less than the opening's
    // length, so only the skip can bring the map in time.
    Game->Press("SkipButton");
    Game->WaitForScene("AreaMap", 180);
}

TEST_F(JourneyTest, AMissingCutSceneIsLoggedAndPassedOver) {
    Open("AreaCutScene");
    Hand(SceneType::AreaMap, "CUT_SCENE_AREA_ID", std::string("999"));
    Game->WaitForScene("AreaMap", 180);
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("999")));
}

TEST_F(JourneyTest, TheTitlesDecorationsCrossTheScreenAndAreRemoved) {
    Open("Title");
    // After 20 s the first decorations have long finished their 7 s crossing, so any that weren't
    // removed would push the count over the limit.
    Game->Step(20 * 60);
    const SceneObject& lane = World::FindFirst<ScrollObjectSet>()->Object();
    std::vector<float> places;
    for (const auto& child : lane.Children()) {
        if (child->IsActiveSelf() && child->Name.starts_with("Item")) {
            places.push_back(child->Position().x);
        }
    }
    // One every 1.1 s, each for 7 s, from x = 470 to -470.
    ASSERT_THAT(places, SizeIs(AnyOf(6, 7)));
    // 7 / 1.1 is about 6.4, hence 6 or 7 at once. Neighbours stand 1.1 s of travel apart, about
    // 148, with the later one further right. A frame's travel is about 2.2, which the tolerance
    // covers.
    EXPECT_NEAR(places[1] - places[0], 940 * 1.1 / 7, 4);
}

TEST_F(JourneyTest, TheDecorationsComeInFullRoundsWithoutARepeat) {
    Open("Title");
    for (const int size : {2, 3, 5}) {
        ScrollObjectSet::RandomIndexsSet bag;
        // Within a round no index can repeat, so a repeat could arise only where one round's last
        // index meets the next one's first. This flag covers that seam.
        bag.CheckLastEndFirstNumber = true;
        bag.CreateRandomIndex(size);
        std::vector<int> dealt;
        for (int i = 0; i < size * 50; ++i) dealt.push_back(bag.GetCurrentIndex(true));

        EXPECT_EQ(std::ranges::adjacent_find(dealt), dealt.end()) << size;
        // Exactly 50 of each in 50 rounds; a plain random choice that merely avoided repeats would
        // miss this.
        for (int index = 0; index < size; ++index) EXPECT_EQ(std::ranges::count(dealt, index), 50);
    }
}

}  // namespace
}  // namespace Kovra
