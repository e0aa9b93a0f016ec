/*
 * Plays the game through a simulated finger and checks what the play screen shows: combo outlines
 * and pop-ups, flying scores, gauges, counters, warnings, the pause button and its windows. A test
 * starts a stage, acts through the finger or named buttons, steps the game some frames, then looks
 * up scene objects by name or path and compares them with the game's state. PlayScreenTest adds
 * helpers that read the outlines and pop-ups; PauseTest adds a stage with moving parts and a way
 * to tell motion from standstill. The number of frames before a check matters, since much of the
 * screen changes over several frames.
 */
#include <set>

#include "actors/emotion/EmotionActor.h"
#include "actors/enemies/Zevir.h"
#include "board/cells/Tile.h"
#include "board/game/SinglePlayGameData.h"
#include "board/input/TouchGamePadUI.h"
#include "engine/render/assets/Mesh.h"
#include "engine/render/renderers/LineRenderer.h"
#include "engine/render/renderers/MeshRenderer.h"
#include "engine/render/renderers/SpriteRenderer.h"
#include "foundation/application/Main.h"
#include "foundation/records/GameOptionData.h"
#include "foundation/scenes/GamePlayScene.h"
#include "presentation/WidgetTest.h"
#include "presentation/combos/ComboPopups.h"
#include "presentation/combos/MovingScoreManager.h"
#include "presentation/gauges/ClearHoleGaugeUI.h"
#include "presentation/metaball/HoleSeedRenderer.h"
#include "presentation/shutters/StatusShutters.h"

namespace Kovra {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// Reads the combo display back from the scene instead of keeping references to it, so a list taken
// before a step says nothing about the screen after it. Call the helpers again after each step
// that matters.
class PlayScreenTest : public WidgetTest {
protected:
    /// The lines round the groups.
    static std::vector<Ref<LineRenderer>> Outlines() {
        // The search covers the whole scene, so the name picks out the combo outlines from other
        // lines. Lines that are switched off are dropped as well, because an outline outlives its
        // group and would otherwise be counted with the visible ones.
        auto lines = World::FindAll<LineRenderer>();
        std::erase_if(lines, [](const auto& line) {
            return line->Object().Name != "ComboFrame" || !line->IsActiveAndEnabled();
        });
        return lines;
    }

    /// What each line encloses, in cells: negative round a gap. A line that leaves the cells'
    /// borders for a diagonal fails.
    static std::vector<float> OutlinedAreas() {
        std::vector<float> areas;
        for (const auto& line : Outlines()) {
            float area = 0;
            // Starting from the last point closes the loop, so the edge from the last point back
            // to the first is measured too. Dividing by the pitch turns positions into cells,
            // which keeps the areas free of the board's scale.
            Vector2 from = Vector2(line->Points.back()) / View().Pitch;
            for (const Vector3& point : line->Points) {
                const Vector2 to = Vector2(point) / View().Pitch;
                // An edge along a border changes x or y but not both, so the product of the two
                // changes is 0. A diagonal across one cell would give 1 or -1.
                EXPECT_NEAR((to.x - from.x) * (to.y - from.y), 0, 0.001f);
                // Shoelace formula, with the sign set by the direction of travel. The unit square
                // (0,0), (0,1), (1,1), (1,0) sums to 0 + 1 + 1 + 0, halved to 1; the same points
                // in reverse order give -1.
                area += (to.x * from.y - from.x * to.y) / 2;
                from = to;
            }
            // Rounding to hundredths removes float noise, so that callers can compare with whole
            // numbers exactly.
            areas.push_back(std::round(area * 100) / 100);
        }
        return areas;
    }

    static std::vector<Ref<ComboUIController>> PopUps() {
        return Widget("#ComboPopUps").GetComponentsInChildren<ComboUIController>();
    }

    /// Writes the player's tiles straight onto the board, and lets the outlines settle.
    void Paint(const Rows& rows) {
        for (int y = 0; y < std::ssize(rows); ++y) {
            for (int x = 0; x < std::ssize(rows[y]); ++x) {
                // Indexed by row first, then column. A character other than 'X' clears the flag,
                // but cells beyond the given rows keep whatever they had.
                CurrentGame::Data()
                    ->FieldDataController.GetTile(Point2D(x, y))
                    ->EnableStateFlag(TileStateFlag::Player, rows[y][x] == 'X');
            }
        }
        // No piece is put here, so nothing else gives the combo its time; it is set by hand,
        // before the frames in which the outlines are drawn.
        Status().ComboTime = 99;
        Game->Step(20);
    }
};

TEST_F(PlayScreenTest, AnOutlineStandsOffFromAPreviewAndClosesInOnceThePieceIsPut) {
    Start(PlainStage());
    Deal(Shape::O);
    Finger->Carry(First, {3, 3});
    Game->Step(30);
    ASSERT_EQ(Outlines().size(), 1u);
    // Kept to the end of the test, because Outlines() no longer returns the line once it is
    // switched off. This reference then tells a line that is merely hidden from one that was
    // destroyed.
    const Ref<LineRenderer> line = Outlines().front();
    const Animator& animator = *line->GetComponent<Animator>();
    // The O piece covers 2 x 2 cells, so an outline right on its borders would enclose 4. More
    // than 4.5 means that it stands clearly outside them.
    EXPECT_GT(OutlinedAreas().front(), 4.5f);
    EXPECT_EQ(animator.CurrentState().Name, "Glow");

    Finger->PutNow();
    // The flash passes by itself, so the test stops on the frame in which it begins and takes the
    // measurements there. A fixed number of frames could miss it.
    ASSERT_TRUE(Game->StepUntil([&] { return animator.CurrentState().IsName("Flash"); }, 20));
    EXPECT_THAT(OutlinedAreas(), ElementsAre(4));
    // The list holds three entries for each triangle: 16 triangles make 48 entries.
    EXPECT_EQ(line->Object().GetComponentInChildren<MeshRenderer>()->Mesh->Triangles.size(),
              (8 + 4 * 2) * 3u);
    Game->Step(40);
    EXPECT_EQ(animator.CurrentState().Name, "Glow") << "it flashes once";

    EndCombo();
    Game->Step();
    EXPECT_THAT(Outlines(), IsEmpty());
    EXPECT_TRUE(line) << "it is kept for the next group";
}

TEST_F(PlayScreenTest, OutlinesFollowTheBordersOfPinchedAndHollowGroups) {
    // A group's border is expected as one positive area that includes its gaps, followed by a
    // negative area for each gap. The 5 x 5 block without its middle has 24 tiles, but reads 25
    // and then -1. The first six groups are pinched where two parts meet at a corner, which is
    // where a line might cut across; their areas equal their tile counts, such as 2 + 3 + 2 = 7.
    const std::pair<Rows, std::vector<float>> cases[] = {
        {{"XX.", "XXX", ".XX"}, {7}},
        {{".XX", "XXX", "XX."}, {7}},
        {{"XX..", "XXXX", "..XX"}, {8}},
        {{"..XX", "XXXX", "XX.."}, {8}},
        {{"XX.", "XX.", ".XX", ".XX"}, {8}},
        {{".XX", ".XX", "XX.", "XX."}, {8}},
        {{"XXXXX", "XXXXX", "XX.XX", "XXXXX", "XXXXX"}, {25, -1}},
        {{".XXXX", "XXXXX", "XX.XX", "XXXXX", "XXXX."}, {23, -1}},
        {{"..XXXX", "XXXXXX", "XX..XX", "XXXXXX", "XXXX.."}, {26, -2}},
        {{"XXXX..", "XXXXXX", "XX..XX", "XXXXXX", "..XXXX"}, {26, -2}},
    };
    for (const auto& [rows, areas] : cases) {
        // A new game for each case: Paint writes just the cells that its rows name, so a smaller
        // group would otherwise keep tiles of the one before. The comparison below also minds the
        // order, with the outer line before the gap.
        Start(PlainStage());
        Paint(rows);
        EXPECT_EQ(OutlinedAreas(), areas) << testing::PrintToString(rows);
    }
}

TEST_F(PlayScreenTest, APopUpForecastsTheScoreThatThenFliesToTheTotal) {
    Start(PlainStage());
    Deal(Shape::O);
    Finger->Carry(First, {2, 4});
    Game->Step(3);
    ASSERT_EQ(PopUps().size(), 1u);
    // The same object is followed through the whole test: as a forecast for the preview, with a
    // count after the second piece, and when it is taken up again for a later combo. Replacing
    // pop-ups instead of reusing them would break the later checks.
    SceneObject& popUp = PopUps().front()->Object();
    EXPECT_FALSE(popUp.Find("Count")->IsActiveSelf());
    const Vector2 centre = (View().PositionOf({2, 4}) + View().PositionOf({3, 5})) / 2.0f;
    // The pop-up's position counts from the middle of a 756 x 1344 screen with y upwards, the
    // board's from the top left with y downwards. A pop-up at (0, 0) therefore belongs at (378,
    // 672).
    EXPECT_NEAR(popUp.Position().x + 378, centre.x, 1);
    EXPECT_NEAR(672 - popUp.Position().y, centre.y, 1);

    Finger->PutNow();
    // This piece fills columns 4 and 5, right beside columns 2 and 3 of the first. The two form
    // one group, so there is still one pop-up, now with a count of 2.
    Put(Shape::O, {4, 4});
    Game->Step(3);
    ASSERT_EQ(PopUps().size(), 1u);
    EXPECT_EQ(popUp.Find("Count/Number")->GetComponent<Text>()->Value, "2");
    EXPECT_TRUE(popUp.Find("Clock")->IsActiveSelf());
    // Has to be read before the combo ends, as the pop-up is gone by the next check. The flying
    // score and the total are both held against this text.
    const std::string forecast = DigitsOf(popUp);

    EndCombo();
    Game->Step();
    EXPECT_THAT(PopUps(), IsEmpty());
    EXPECT_EQ(DigitsOf("#FlyingScores"), forecast);
    const auto flyer = Widget("#FlyingScores").GetComponentInChildren<MovingScoreUIContorller>();
    ASSERT_TRUE(Game->StepUntil([&] { return !flyer->IsUsing(); }, 120));
    // The flight must end exactly on its goal, not merely near it. The total is read some frames
    // later, since it is not expected to show the score on the frame of arrival.
    EXPECT_EQ(flyer->Object().LocalPosition, flyer->GoalWorldPos);
    Game->Step(40);
    EXPECT_EQ(TextOf("#Score/Points"), forecast);

    Put(Shape::O, {0, 0});
    Game->Step();
    EXPECT_TRUE(popUp.IsActiveSelf()) << "it is used again";
    // The combo of the piece just put is still open here, so it is the end of the game that has to
    // clear the pop-up.
    Processor().SetGameOver();
    Game->Step(2);
    EXPECT_THAT(PopUps(), IsEmpty());
}

TEST_F(PlayScreenTest, TheGaugeAndTheCountersFollowTheBoardToItsClear) {
    // Five of the 25 cells are holes, so the reading starts at 20. Clearing takes 24, which leaves
    // a goal of 4: exactly the square of holes at the top left that one O piece covers. The fifth
    // hole stays open, so the stage is cleared with the gauge one short of its range of 25.
    SinglePlayStageData stage = MakeStage({"oo...", "oo...", ".....", ".....", "....o"});
    stage.GameClearOzonCount = 24;
    stage.GameOverOzonCount = 5;
    Start(stage);
    Game->Step(30);
    const auto& gauge = Widget<ClearHoleGaugeUI>("#Ozone/Bar");
    EXPECT_THAT((std::vector{gauge.Begin, gauge.Current, gauge.End, gauge.Range}),
                ElementsAre(5, 20, 24, 25));
    EXPECT_EQ(DigitsOf("#Goal"), "4");
    EXPECT_FALSE(gauge.Object().Find("Front/Tip/GaugeEffect")) << "the first reading is no change";

    Put(Shape::O, {0, 0});
    EndCombo();
    Game->Step(2);
    // Two checks on one movement: after 2 frames the value is strictly between the old and the new
    // reading, and after 30 it equals 24 exactly. A gauge that jumps fails the first, one that
    // creeps towards its goal without reaching it fails the second.
    EXPECT_THAT(gauge.Current, testing::AllOf(testing::Gt(20), testing::Lt(24))) << "it glides";
    Game->Step(28);
    EXPECT_EQ(gauge.Current, 24);
    EXPECT_EQ(TextOf("#Ozone/Bar/Front/Tip/Count"), "24");
    EXPECT_EQ(Widget("#Ozone/Bar/Front/Tip").ChildCount(), 2)
        << "the count, and only the effect of a gain";
    EXPECT_EQ(DigitsOf("#Goal"), "0");

    ASSERT_TRUE(View().IsClear);
    const auto& heroine = Widget<EmotionActor>("#Moods/Actor");
    EXPECT_TRUE(Game->StepUntil(
        [&] { return heroine.Emotion == EmotionActor::EmotionType::GameClear; }, 150));
    // Lets the flying score land and the total catch up before the screen is compared with the
    // final score.
    Game->Step(70);
    EXPECT_THAT(Outlines(), IsEmpty());
    EXPECT_THAT(PopUps(), IsEmpty());
    EXPECT_EQ(DigitsOf("#FlyingScores"), "") << "nothing hangs in the air when the clock stops";
    EXPECT_EQ(TextOf("#Score/Points"), std::to_string(Status().Score()));
}

TEST_F(PlayScreenTest, TheZevirCountGoesWithTheLastZevir) {
    SinglePlayStageData stage = PlainStage();
    stage.ZevirData = {{"Sleepy", 35}};
    Start(stage);
    Game->Step(30);
    EXPECT_EQ(DigitsOf("#Zevirs"), "1");
    EXPECT_TRUE(Widget<Image>("#Zevirs/Picture").IsEnabled());

    PutSpecial({3, 5});
    ASSERT_TRUE(Game->StepUntil([] { return View().Enemies.empty(); }));
    Game->Step(3);
    // The expected text is empty and not "0": the number disappears together with its picture.
    EXPECT_EQ(DigitsOf("#Zevirs"), "");
    EXPECT_FALSE(Widget<Image>("#Zevirs/Picture").IsEnabled());
}

TEST_F(PlayScreenTest, TheTimeCardWarnsOnlyWhileTimeIsShort) {
    Start(PlainStage());
    // The order matters, as each case begins with the card as the last one left it. Going from 15
    // to 40 shows that the card is withdrawn when time is gained, and 3 that it comes back. The
    // limit of 15 belongs to the warning, and a negative time gives none.
    for (const auto& [seconds, warns] : {std::pair{16.0f, false},
                                         {15.0f, true},
                                         {40.0f, false},
                                         {-9999.0f, false},
                                         {3.0f, true}}) {
        SetSecondsLeft(seconds);
        Game->Step(2);
        EXPECT_EQ(IsShown("#Hurry"), warns) << seconds;
    }
    // The loop ends with three seconds left and the card showing; by the end of these frames it
    // has to be gone.
    Game->Step(190);
    EXPECT_FALSE(IsShown("#Hurry"));
}

TEST_F(PlayScreenTest, ShuttersShowTheCoolTimeAndTheWayToTheNextSpecialPiece) {
    Start(PlainStage());
    const Image& blind = *World::FindFirst<TetriminoWaitTimeShutterUI>()->Image();
    const auto gauge = World::FindFirst<SpecialTetriminoExpShutterUI>();
    // With the clock stopped, the values set below stay as they are, so the fills can be compared
    // with exact fractions.
    Clock().Stop(GameTimer::TimerStopType::Direction);
    Game->Step();

    Status().SetMaxWaitTime(4);
    Status().SetWaitTime(1);
    // The wait fills 1 / 4 = 0.25 of its shutter. Of 2.25 just the part after the point is shown,
    // again 0.25, while the whole part leaves the gauge open.
    Status().SetSpAttackExp(2.25f);
    Game->Step();
    EXPECT_TRUE(blind.IsEnabled());
    EXPECT_FLOAT_EQ(blind.FillAmount, 0.25f);
    EXPECT_TRUE(gauge->IsOpen());
    EXPECT_FLOAT_EQ(gauge->Image()->FillAmount, 0.25f);

    // A maximum of zero gives no share to work out. The shutter must then be off with a fill of
    // exactly 0, not with the result of 0 / 0.
    Status().SetMaxWaitTime(0);
    Status().SetWaitTime(0);
    Game->Step();
    EXPECT_FALSE(blind.IsEnabled());
    EXPECT_EQ(blind.FillAmount, 0);
}

TEST_F(PlayScreenTest, NeitherThePadsRingNorASparkHangsUnderTheClosingAnnouncement) {
    Start(PlainStage());
    Put(Shape::O, {0, 0});
    Status().ComboTime = 99;
    Deal(Shape::T);
    Finger->Carry(First, {5, 5});
    EndCombo();
    const auto ring = World::FindFirst<TouchGamePadUI>()->Sprite();
    const SceneObject& spark = *World::FindObject("GaugeSparks")->Child(0);
    // Both must be visible first; otherwise their absence after the end of the game would prove
    // nothing.
    ASSERT_TRUE(ring->IsEnabled() && spark.IsActiveSelf());

    Processor().SetGameOver();
    Game->Step(90);
    EXPECT_FALSE(ring->IsEnabled());
    EXPECT_FALSE(spark.IsActiveSelf());
}

// A press before the start or after the end does nothing, so the button must not look as if it
// would take one.
TEST_F(PlayScreenTest, ThePauseButtonIsOfferedOnlyWhileAPressWouldPause) {
    const auto file = Data.Path() / "stage.json";
    // The unnamed stream is closed at the end of this statement, so the stage is completely
    // written before the driver is given its path.
    std::ofstream(file) << ToJson(PlainStage());
    Game.reset();
    Game.emplace(
        DriverOptions{.Scene = "SinglePlay", .DataFolder = Data.Path(), .StageFile = file});
    // The game is built here by hand so that the frames before its start can be watched one by
    // one. Early offers are counted rather than asserted on the spot, which gives one failure with
    // a total. A frame with no game to read yet counts as not started.
    int framesOfferedEarly = 0;
    ASSERT_TRUE(Game->StepUntil([&] {
        const std::optional<GameView> game = GameView::Read();
        if (Game->FindControl("PauseButton") && !(game && game->IsStarted)) ++framesOfferedEarly;
        return game && game->IsStarted;
    }));
    EXPECT_EQ(framesOfferedEarly, 0) << "during READY? and GO!";
    Game->Step();
    EXPECT_TRUE(Game->FindControl("PauseButton"));

    RunOutOfTime();
    ASSERT_TRUE(Game->StepUntil([] { return View().IsFinished; }));
    Game->Step();
    EXPECT_FALSE(Game->FindControl("PauseButton")) << "after the end";
}

TEST_F(PlayScreenTest, PausingTakesThePieceBackAndClosingResumesWithTheNewOptions) {
    Start(PlainStage());
    Deal(Shape::T);
    Finger->Carry(First, {3, 3});
    // The finger is lifted with the piece over the board but not yet put. The pause has to hand it
    // back rather than let it land, which the count of 0 player tiles confirms after the window is
    // closed.
    Game->Up();
    Game->Press("PauseButton");
    Game->Step(90);
    EXPECT_TRUE(View().IsPaused);
    EXPECT_FALSE(View().Player().Held);

    // Nothing behind the window answers a finger.
    Game->Drag(View().Player().Slot(First).Position, {20, 700});
    // Changed while the pause window is open, and expected to take effect once it closes: the
    // landing time then reads -1.
    Main::Instance()->GameOptionData->TetriminoControlParam.UseLandingTime = false;
    Game->PressWhenReady("CloseButton");
    Game->Step(90);
    EXPECT_FALSE(View().IsPaused);
    EXPECT_FALSE(View().Player().Held);
    EXPECT_EQ(View().Count(TileStateFlag::Player), 0);
    EXPECT_EQ(Status().MaxLandingTime, -1);

    Game->Press("PauseButton");
    // Going to the background and back during a pause must leave the pause window usable, so its
    // own button still resumes the game.
    Game->SetInBackground(true);
    Game->SetInBackground(false);
    Game->PressWhenReady("ResumeButton");
    EXPECT_TRUE(Game->StepUntil([] { return !View().IsPaused; }));

    Game->Step();
    // Noted while the button can still be found. Once the clock is stopped below, FindControl no
    // longer returns it, yet a tap on the same place must pause the game.
    const Vector2 pauseButton = Game->FindControl("PauseButton").value().Position;
    Clock().Stop(GameTimer::TimerStopType::Direction);
    Game->Step();
    EXPECT_FALSE(Game->FindControl("PauseButton"))
        << "an announcement's stop is not a pause to end";
    Game->Tap(pauseButton);
    EXPECT_TRUE(View().IsPaused);
}

/// What moves by itself on the play screen: the heroine, a hole, its swirl and rim, and a Zevir.
class PauseTest : public PlayScreenTest {
protected:
    void SetUp() override {
        // Eight equal rows of eight cells put a hole in column 2 of the top row, which is the tile
        // that Motion looks up by index 2.
        SinglePlayStageData stage = MakeStage(Rows(8, "..o....."));
        stage.ZevirData = {{"Puff", 35}};
        Start(stage);
        Game->Step(30);
    }

    // Gathers one number for each moving part: an animator's time where there is one, otherwise an
    // angle or a phase. The names serve as keys, so that two readings can be matched and a failure
    // says which part is meant.
    static std::map<std::string, float> Motion() {
        SceneObject& hole = CurrentGame::Data()->FieldDataController.GetActorTile(2).Object();
        const SceneObject& zevir = World::FindFirst<Zevir>()->Object();
        return {{"heroine", TimeOf(Widget("#Moods/Actor/Figure"))},
                {"hole", TimeOf(*hole.Find("Hole"))},
                {"hole's swirl", hole.Find("Hole/Body/Swirl")->LocalRotation.z},
                {"holes' rims", World::FindFirst<HoleSeedRenderer>()->Phase()},
                {"Zevir", TimeOf(zevir)}};
    }

    /// Each entry of `Motion` has changed, or none has, after that many frames.
    void ExpectMotion(bool isMoving, int frames = 30) {
        // The values are compared exactly, without a tolerance, because a frozen part may not
        // drift even slightly.
        const auto before = Motion();
        Game->Step(frames);
        for (const auto& [part, value] : Motion()) {
            EXPECT_EQ(value != before.at(part), isMoving) << part;
        }
    }

    static float TimeOf(const SceneObject& object) {
        return object.GetComponent<Animator>()->CurrentState().NormalizedTime;
    }
};

TEST_F(PauseTest, NothingUnderThePauseWindowMovesWhileItsOwnPicturesDo) {
    // Shows first that all the parts do move on this stage. Without it, the standstill expected
    // during the pause would also be met by parts that never move.
    ExpectMotion(true);
    Game->Press("PauseButton");
    Game->Step(30);
    const SceneObject& portrait = Widget("#PauseWindow/Panel/Portrait/Heroine/Figure");
    const float portraitTime = TimeOf(portrait);
    ExpectMotion(false, 90);
    EXPECT_NE(TimeOf(portrait), portraitTime) << "the window's heroine is no part of the game";
    EXPECT_TRUE(Widget<Image>("#Moods/Actor/Figure/Spin/Body/Head/Face").IsActiveAndEnabled())
        << "a frozen heroine is still drawn";

    Game->PressWhenReady("ResumeButton");
    ASSERT_TRUE(Game->StepUntil([] { return !View().IsPaused; }));
    ExpectMotion(true);
}

TEST_F(PauseTest, TheCountAfterTheBackgroundPlaysOverAFrozenGame) {
    Game->SetInBackground(true);
    Game->SetInBackground(false);
    Game->Step(5);
    // The game was not paused by hand, so returning from the background leads straight to the
    // resume effect. It must still be playing here, or the standstill below would be checked at
    // the wrong time.
    ASSERT_TRUE(Main::Instance()->CurrentGamePlayScene()->IsResumeEffectPlaying());
    const SceneObject& count = *World::FindObject("Announcements")->Find("Resume/Body");
    const float countTime = TimeOf(count);
    ExpectMotion(false);
    EXPECT_NE(TimeOf(count), countTime);

    ASSERT_TRUE(Game->StepUntil(
        [] { return !Main::Instance()->CurrentGamePlayScene()->IsResumeEffectPlaying(); }));
    ExpectMotion(true);
}

TEST_F(PlayScreenTest, APauseInEveryModeFreezesAllButItsWindowsAnnouncementsAndDuel) {
    // Each animator's time, but those that play while the clock stands still.
    const auto times = [] {
        std::map<std::string, float> times;
        for (const Ref<Animator>& animator : World::FindAll<Animator>()) {
            std::string path = animator->Object().Path();
            for (const char* own : {"Hud/PauseWindow", "Announcements", "Duel"}) {
                if (path.starts_with(own)) path.clear();
            }
            // Animators on objects with the same path share one entry, so their times are added:
            // 0.2 and 0.5 give 0.7, and a change in either still shows. An emptied path marks an
            // animator that may go on playing.
            if (!path.empty()) times[path] += animator->CurrentState().NormalizedTime;
        }
        return times;
    };
    for (const char* scene : {"SinglePlay", "MultiPlay", "EndlessPlay"}) {
        Game.emplace(DriverOptions{.Scene = scene, .Seed = 1, .DataFolder = Data.Path()});
        Hand(*Game).WaitForStart();
        Game->PressWhenReady("PauseButton");
        Game->Step(30);
        const auto before = times();
        Game->Step(60);
        std::vector<std::string> moved;
        for (const auto& [path, time] : times()) {
            // An animator that turned up or vanished between the readings has nothing to be
            // compared with and is left out.
            if (before.contains(path) && before.at(path) != time) moved.push_back(path);
        }
        EXPECT_THAT(moved, IsEmpty()) << scene;
    }
}

// The time limit stops the clock for a reason that every pause reacts to.
TEST_F(PlayScreenTest, AGameThatEndsOnTimeAsAZevirDiesStillReachesItsResult) {
    SinglePlayStageData stage = PlainStage();
    stage.ZevirData = {{"Sleepy", 35}};
    Start(stage);
    PutSpecial({3, 5});
    ASSERT_TRUE(Game->StepUntil([] { return View().Enemies.empty(); }));
    // Brings the time limit right behind the Zevir's disappearance, so that the two events
    // overlap.
    SetSecondsLeft(0.01f);
    Game->WaitForScene("SinglePlayResult");
}

TEST_F(PlayScreenTest, GivingUpAsksFirst) {
    Start(PlainStage());
    // The second "RetireButton" can be pressed only if "No" has led back to the pause window, so
    // the sequence checks the refusal as well as the question.
    for (const char* button : {"PauseButton", "RetireButton", "RetireNoButton", "RetireButton"})
        Game->PressWhenReady(button);
    EXPECT_FALSE(Processor().IsAbort());
    Game->PressWhenReady("RetireYesButton");
    EXPECT_TRUE(Processor().IsAbort());
    EXPECT_FALSE(IsShown("#RetireWindow") || IsShown("#PauseWindow"));
}

TEST_F(PlayScreenTest, TheTutorialLeafsBetweenItsEndsAndOpensOnItsFirstPage) {
    Start(PlainStage());
    for (const char* button : {"PauseButton", "TutorialButton"}) Game->PressWhenReady(button);
    EXPECT_FALSE(IsShown("#BackPageButton"));
    // Pictures are told apart by their address. A picture shown on two of the 11 pages would leave
    // 10 entries.
    std::set<const Sprite*> pictures;
    for (int page = 1; page <= 11; ++page) {
        if (page > 1) Game->PressWhenReady("NextPageButton");
        pictures.insert(Widget<Image>("#Page/Picture").Sprite.get());
        EXPECT_FALSE(TextOf("#Page/Heading").empty() || TextOf("#Page/Caption").empty()) << page;
    }
    EXPECT_EQ(pictures.size(), 11u);
    EXPECT_FALSE(IsShown("#NextPageButton"));
    Game->Press("BackPageButton");
    // One step back from page 11 must show the picture of page 10, not jump to the start.
    EXPECT_EQ(Widget<Image>("#Page/Picture").Sprite,
              Resources::Load<Sprite>("Art/Tutorial/10_steal"));
    EXPECT_THAT(TextOf("#Page/Caption"), testing::HasSubstr("tiles too"));

    // Closes the tutorial alone, as the game is still paused. Opening it again must begin at page
    // 1, although it was left on page 10.
    Game->Press("CloseButton");
    EXPECT_TRUE(View().IsPaused);
    Game->PressWhenReady("TutorialButton");
    EXPECT_EQ(TextOf("#PageNumber"), "1 / 11");
}

}  // namespace
}  // namespace Kovra
