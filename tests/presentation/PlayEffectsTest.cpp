/*
 * Checks what a game shows and sounds like around the moves: sounds, ratings, sparks, camera
 * shakes, announcements, warnings and ripples. Some tests make real moves; others send an event
 * through Raise to reach a listener without playing up to it. After some frames they read the
 * sounds through Heard or look at the children of the effect objects in the scene. Heard::Take
 * empties the record as it reads, so a test that compares exact sounds first takes away those of
 * the start.
 */
#include "board/cells/Tile.h"
#include "board/game/BaseGameData.h"
#include "engine/animation/Animator.h"
#include "engine/render/Camera.h"
#include "engine/ui/graphics/Image.h"
#include "foundation/application/Main.h"
#include "foundation/cameras/CameraManager.h"
#include "foundation/cameras/MainCamera.h"
#include "foundation/scenes/GamePlayScene.h"
#include "foundation/scenes/SceneLoader.h"
#include "play/PlayTest.h"
#include "presentation/Heard.h"
#include "presentation/camera/CameraShake.h"
#include "presentation/effects/AnimatorEffectController.h"
#include "presentation/effects/GameProgressEffectManager.h"
#include "presentation/effects/InputManagerEffect.h"
#include "presentation/effects/OzonRangeBlick.h"
#include "presentation/effects/TileEffectManager.h"
#include "presentation/listeners/SoundListeners.h"
#include "support/ObjectAt.h"
#include "tools/stages/DebugStageEditorData.h"

namespace Kovra {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using Role = CameraManager::CameraType;

class PlayEffectsTest : public PlayTest {
protected:
    static Camera& CameraOf(Role role) { return *Main::Instance()->CameraManager->GetCamera(role); }

    // Counts just the children that are switched on. Effects at rest in a pool stay children, so
    // ChildCount includes them and this list doesn't. The order is that of the children, which
    // lets a test follow single sparks.
    static std::vector<Vector2> ShownUnder(const SceneObject& parent) {
        std::vector<Vector2> places;
        for (const auto& child : parent.Children()) {
            if (child->IsActiveSelf()) places.emplace_back(child->Position());
        }
        return places;
    }

    static void Raise(EventType type, IEventParam&& param, PlayerType side = PlayerType::I) {
        Processor().ExecGameEvent(type, std::move(param), side);
    }

    // Reports the first cells of the field as deleted by a combo, without touching the board. The
    // count must not exceed the number of tiles.
    static void FinishComboOf(int cellCount) {
        const CellList& cells = CurrentGame::Data()->Field().Tiles();
        Raise(EventType::Combo,
              ComboEventParam::Create(0, ComboEventType::Delete,
                                      {cells.begin(), cells.begin() + cellCount}, -1));
    }
};

TEST_F(PlayEffectsTest, AGameIsHeardFromItsStartToItsEnd) {
    SinglePlayStageData stage = MakeStage(Rows(8, "........"));
    // A hole in the first cell, with a goal of 64 on a board of 64 cells, keeps the game from
    // being cleared before the combo mends it.
    stage.HoleTypes[0] = 1;
    stage.GameClearOzonCount = 64;
    Start(stage);
    EXPECT_THAT(Heard::Take(), testing::IsSupersetOf({"Single", "Ready", "Go"}));
    EXPECT_EQ(Heard::Volume("Single"), 1);

    Deal(Shape::T);
    Finger->Carry(First, {0, 0});  // it hangs over the edge, however it is turned
    Game->Up();
    // This tap comes before the piece has landed, so it turns the piece instead of picking up
    // another.
    Game->Tap(View().PositionOf({0, 0}));
    Game->StepUntil([] { return !View().Player().Held; });
    Game->Step(2);
    EXPECT_THAT(Heard::Take(), testing::IsSupersetOf({"Pick", "Rotate", "Cancel"}));
    EXPECT_FALSE(CameraOf(Role::Main).ViewOverride) << "only a put shakes";

    // The first piece covers the hole and each later one touches the piece before it, which takes
    // the combo from 1 to 3.
    for (const int x : {0, 2, 4}) Put(Shape::O, {x, 0});
    ASSERT_TRUE(Game->StepUntil([] { return Heard::Volume("Clear") > 0; }));
    Game->Step(40);
    EXPECT_THAT(Heard::Take(), testing::IsSupersetOf({"Put", "Combo1", "Combo2", "Combo3",
                                                      "TileDelete", "HoleMended"}));
    // The music of play must have stopped by now; -1 means that it isn't playing at all, not that
    // it is silent.
    EXPECT_EQ(Heard::Volume("Single"), -1);
}

TEST_F(PlayEffectsTest, ListenersKeepToTheirSideAndTheirTables) {
    Start(PlainStage());
    Game->Step(2);
    Heard::Take();
    // Makes a new parameter for each event, because Raise takes it as an rvalue and moves it on.
    const auto slotOpens = [] {
        return HolderEventParam::Create(HolderErventType::CreateHolderItem);
    };
    // Both sides raise the same events, yet each sound is expected once, so those of the other
    // side must stay silent.
    for (const PlayerType side : {PlayerType::Other, PlayerType::I}) {
        Raise(EventType::Combo, ComboEventParam::Create(13, ComboEventType::Create, {}, -1), side);
        Raise(EventType::Roulette, RouletteEventParam::Create(RouletteEventType::Stop), side);
        Raise(EventType::Roulette, RouletteEventParam::Create(RouletteEventType::None), side);
        Raise(EventType::Tile, TileEventParam::Create(TileEventType::None), side);
        Raise(EventType::Sequence, SequenceEventParam::Create(SequenceEventType::ExtraEnd), side);
        // A holder's parameter sent under the combo type: the listener has to cope with a
        // parameter that isn't of its kind.
        Raise(EventType::Combo, slotOpens(), side);
        // Two slots that open in the same frame sound once.
        Raise(EventType::Holder, slotOpens(), side);
        Raise(EventType::Holder, slotOpens(), side);
    }
    Game->Step();
    // The exact list also shows that the events of type None and the end of the sequence's extra
    // part make no sound.
    EXPECT_THAT(Heard::Take(), ElementsAre("ComboMax", "RouletteStop", "ShutterReady"));
}

TEST_F(PlayEffectsTest, AnEditorsSoundsReplaceTheScenesUpToTheFirstThatIsMissing) {
    using Debug::StageEditor::DebugStageEditorData;
    Start(PlainStage());
    const auto editor = std::make_shared<DebugStageEditorData>();
    editor->IsOverrideSound = true;
    editor->TetriminoPutSEFilePath = editor->TetriminoCancelSEFilePath = "Sound/trial/SE/Star";
    // Names a sound that doesn't exist, which ends the replacing at this point.
    editor->TetriminoDeleteSEFilePath = "Sound/Missing";
    Main::Instance()->SceneLoader->GetPrevScenePacket()->SetPrameter(
        DebugStageEditorData::DEBUG_STAGE_EDITOR_DATA, editor);
    // Added after the packet has been filled, so the editor's data is there when the listener
    // starts in the next frame.
    SceneObject::Create("Listener")->AddComponent<TileSoundEventListener>()->PlayerType =
        PlayerType::I;
    Game->Step();

    for (const auto type : {TetriminoEventType::Put, TetriminoEventType::Cancel}) {
        Raise(EventType::Tetrimino, TetriminoEventParam::Create(type, nullptr));
    }
    Game->Step();
    EXPECT_THAT(Heard::Take("Star"), ElementsAre("Star"));
}

TEST_F(PlayEffectsTest, AComboEarnsTheHighestRatingThatItReaches) {
    Start(PlainStage());
    const SceneObject& ratings = ObjectAt("Announcements/Ratings");
    // The ratings present from the start stay where they are. A new one is added behind them, so
    // its index equals this count.
    const int originals = ratings.ChildCount();
    // 399 and 400 lie on both sides of the lowest limit. An empty name means that no rating
    // appears.
    const std::pair<int, std::string> cases[] = {
        {0, ""}, {399, ""}, {400, "Nice"}, {2999, "Great"}, {99999, "Amazing"}};
    for (const auto& [score, rating] : cases) {
        Raise(EventType::Score, ScoreEventParam::Create(ScoreEventType::ComboResult, score));
        EXPECT_EQ(ratings.ChildCount() > originals ? ratings.Child(originals)->Name : "", rating);
        Game->Step(80);
        EXPECT_EQ(ratings.ChildCount(), originals) << "a rating clears itself away";
    }
}

TEST_F(PlayEffectsTest, GaugeSparksKeepTheirOwnFlightsAndNeverOutrunTheirPool) {
    Start(PlainStage());
    const SceneObject& sparks = ObjectAt("Effects/GaugeSparks");
    FinishComboOf(4);
    const std::vector<Vector2> starts = ShownUnder(sparks);
    Game->Step(10);
    const std::vector<Vector2> underWay = ShownUnder(sparks);
    ASSERT_EQ(underWay.size(), 4u);
    // After ten frames a spark has moved more than 100 down the y axis, so it is clearly in flight
    // when the next combo comes.
    EXPECT_LT(underWay[0].y, starts[0].y - 100);

    // Four sparks are still flying, so 64 more would make 68. The number shown stops at 64, and
    // the first four must go on from where they were.
    FinishComboOf(64);
    const std::vector<Vector2> all = ShownUnder(sparks);
    ASSERT_EQ(all.size(), 64u);
    EXPECT_EQ(std::vector(all.begin(), all.begin() + 4), underWay);

    CurrentGame::Clock()->Stop(GameTimer::TimerStopType::Direction);
    // The places are read after the stop and must be the same 120 frames later: the sparks follow
    // the game's clock, not the frames.
    Game->Step(2);
    const std::vector<Vector2> paused = ShownUnder(sparks);
    Game->Step(120);
    EXPECT_EQ(ShownUnder(sparks), paused);
    CurrentGame::Clock()->Play();
    Game->Step(90);
    EXPECT_THAT(ShownUnder(sparks), IsEmpty());
    // The sparks are switched off rather than destroyed, so the pool keeps its size.
    EXPECT_EQ(sparks.ChildCount(), 64);
}

TEST_F(PlayEffectsTest, APutShakesTheWholePictureAndLeavesNothingBehind) {
    Start(PlainStage());
    // Counts the lasting effects first, so that those of the put can be told by the difference.
    const int lasting = ObjectAt("Effects").ChildCount();
    PutSpecial({3, 4});
    Game->Step();
    EXPECT_EQ(ObjectAt("Effects").ChildCount(), lasting + 1);
    ASSERT_TRUE(CameraOf(Role::Main).ViewOverride);
    // The other cameras must have the same view as the main one, or parts of the picture would
    // drift apart during the shake.
    for (const Role follower : {Role::RenderCamera1, Role::RenderCamera2, Role::RenderCamera3}) {
        EXPECT_EQ(CameraOf(follower).ViewMatrix(), CameraOf(Role::Main).ViewMatrix());
    }

    Game->Step(75);
    EXPECT_EQ(ObjectAt("Effects").ChildCount(), lasting);
    // What the shake hung on the camera must be gone as well, or children would pile up with each
    // put.
    EXPECT_EQ(CameraOf(Role::Main).Object().ChildCount(), 0);
    EXPECT_FALSE(CameraOf(Role::RenderCamera3).ViewOverride);
}

// Play maps touches and pieces to cells by the camera at rest, or a replay, which shakes anew,
// would find a piece that hangs at the edge of a cell over the other one.
TEST_F(PlayEffectsTest, AShakeMovesThePictureButNoPieceOrFingerOffItsCell) {
    Start(PlainStage());
    const GameFieldDataController& board = CurrentGame::Data()->FieldDataController;
    const Tile& cell = board.GetActorTile(0);
    const Vector3 centre = ScreenPointOf(cell);
    // The cell's right edge on the screen: its centre plus half its size. The two points lie one
    // unit to either side of it, so even a small shift of the mapping would change the cell found.
    const float edge =
        PlayScreenPoint(cell.Object().Position() + cell.Object().WorldScale() / 2.0f).x;
    const Vector3 within{edge - 1, centre.y, 0};
    const Vector3 beyond{edge + 1, centre.y, 0};
    // Makes sure before the shake that the points fall on two different cells; otherwise the
    // counts below would prove nothing.
    ASSERT_EQ(board.GetTileFromScreenPosition(within), &cell);
    const ITile* next = board.GetTileFromScreenPosition(beyond);
    ASSERT_TRUE(next && next != &cell);

    CameraOf(Role::Main).GetComponent<CameraShakeManager>()->Play("Scene/Test/EndlessShake", true);
    float farthest = 0;
    int misplaced = 0;
    for (int frame = 0; frame < 60; ++frame) {
        Game->Step();
        // Where the shaken camera draws the cell, in contrast to ScreenPointOf, which must keep
        // giving the place at rest.
        const Vector3 shown = CameraOf(Role::Main).WorldToScreenPoint(cell.Object().Position());
        farthest = std::max(farthest, glm::distance(Vector2(shown), Vector2(centre)));
        misplaced += ScreenPointOf(cell) != centre ||
                     board.GetTileFromScreenPosition(within) != &cell ||
                     board.GetTileFromScreenPosition(beyond) != next;
    }
    EXPECT_EQ(misplaced, 0) << "frames in which the shake moved play";
    // Needed beside the count above, which would also be 0 if the camera never moved.
    EXPECT_GT(farthest, 2) << "the picture shakes";
}

TEST_F(PlayEffectsTest, AnEndlessShakeRunsUntilItIsStopped) {
    Start(PlainStage());
    const auto shaker = CameraOf(Role::Main).GetComponent<CameraShakeManager>();
    // A shake whose asset can't be found gives an empty result instead of an exception.
    EXPECT_FALSE(shaker->Play("Scene/Common/Camera/CameraShake/Missing", true));

    for (const bool isImmediate : {false, true}) {
        const auto shake = shaker->Play("Scene/Test/EndlessShake", true);
        Game->Step(200);
        ASSERT_TRUE(shake);
        // An endless shake keeps its full extent of 10 even after 200 frames.
        EXPECT_EQ(shake->AdjustExtents(shake->MoveExtents, shake->Shake).x, 10);
        shaker->StopAll(isImmediate);
        if (!isImmediate) {
            Game->Step(20);
            // A soft stop fades the shake: 20 frames on, the extent is 5, half of 10. An immediate
            // stop skips this and needs one frame.
            EXPECT_NEAR(shake->AdjustExtents(shake->MoveExtents, shake->Shake).x, 5, 0.01);
            Game->Step(40);
        }
        Game->Step();
        // The reference turns false once the shake is destroyed, so this checks that it is gone
        // and not just still.
        EXPECT_FALSE(shake);
        EXPECT_FALSE(CameraOf(Role::Main).ViewOverride);
    }
}

TEST_F(PlayEffectsTest, EveryAnnouncementEndsByItselfAndThoseThatEndAGameKeepTheScreenDim) {
    using enum ProgressEffectType;
    Start(PlainStage());
    const auto progress =
        ObjectAt("Announcements/Progress").GetComponent<GameProgressEffectManager>();
    const auto shade = ObjectAt("Announcements/Shade/BlackFade").GetComponent<Image>();
    // The faintest shade since it first came down.
    std::optional<float> faintest;
    const auto play = [&](ProgressEffectType type) {
        SCOPED_TRACE(EnumName(type));
        progress->PlayEffect(type);
        const auto follow = [&] {
            // Nothing is recorded until the shade first passes 0.5, so its way down isn't taken
            // for a gap. Alphas of 0.2, 0.7 and 0.6 leave 0.6 as the faintest.
            if (faintest || shade->Color.a > 0.5f) {
                faintest = std::min(faintest.value_or(1), shade->Color.a);
            }
            return !progress->IsPlayEffect(type);
        };
        EXPECT_TRUE(Game->StepUntil(follow, 180));
        // Two more frames are watched after the end, so that a short gap before the next
        // announcement is noticed as well.
        for (int frame = 0; frame < 2; ++frame, Game->Step()) follow();
    };
    // After these the game goes on or another announcement follows, so the shade must be fully
    // clear again.
    for (const ProgressEffectType type : {GameStart, GameFailed, Stailmate, TimeUp, Continue}) {
        play(type);
        EXPECT_EQ(shade->Color.a, 0) << EnumName(type);
    }
    // One after another, as a versus game ends, and then the result: the board never shows
    // through between them.
    faintest.reset();
    // Played without a reset between them, so the faintest shade covers the changes from one to
    // the next too.
    for (const ProgressEffectType type : {GameWin, GameClear, GameLose, GameOver}) play(type);
    Game->Step(60);
    EXPECT_GT(shade->Color.a, 0.5f);
    EXPECT_GT(faintest.value_or(0), 0.5f);

    const auto effect = ObjectAt("Announcements/Resume").GetComponent<AnimatorEffectController>();
    int calls = 0;
    for (int play = 0; play < 2; ++play) {
        effect->Play();
        // Both rounds add a callback, and the second Play comes before the first effect has ended.
        // If the old callback were kept, the count would be 2.
        effect->AddEndCallBackListener([&] { ++calls; });
    }
    Game->Step(200);
    EXPECT_EQ(calls, 1) << "a new play drops the callbacks of the last";
    EXPECT_EQ(Heard::Take("Countdown").size(), 3u);
}

TEST_F(PlayEffectsTest, ALostGameSaysWhichLimitItReached) {
    for (const bool isOzonLost : {false, true}) {
        SinglePlayStageData stage = PlainStage();
        stage.PlayTime = 1;
        // Both runs end after one second. The ozone line at 64, the number of cells, is the sole
        // difference between them, so it alone picks the words.
        if (isOzonLost) stage.GameOverOzonCount = 64;
        Start(stage);
        const SceneObject& body = ObjectAt("Announcements/Progress/TimeUpEffect/Body");
        ASSERT_TRUE(Game->StepUntil([&] { return body.IsActiveSelf(); }));
        EXPECT_EQ(ObjectAt(body.Path() + "/OzoneWords").IsActiveSelf(), isOzonLost);
        EXPECT_NE(ObjectAt(body.Path() + "/Words").IsActiveSelf(), isOzonLost);
    }
}

TEST_F(PlayEffectsTest, TheOzoneWarningQuickensTowardsTheLine) {
    struct Case {
        int Ozon, GameOver, Clear;
        std::string_view State;
        float Speed;
    };
    // Near the lower line the speed fits 2 - 0.2 x gap: with the line at 10, an ozone of 14 gives
    // 1.2 and 12 gives 1.6, and past the line it stays at 2. At 12 the upper line, 13, is even
    // nearer, yet the warning of a loss goes first. The warning for the upper line keeps to speed
    // 1.
    const Case cases[] = {{20, 10, -1, "Idel", 1},
                          {14, 10, -1, "Failed", 1.2f},
                          {12, 10, 13, "Failed", 1.6f},
                          {9, 10, -1, "Failed", 2},
                          {86, 10, 90, "Clear", 1},
                          {0, -1, -1, "Idel", 1},
                          // A stage may put the lines anywhere.
                          {76, INT_MIN, INT_MIN, "Idel", 1},
                          {0, INT_MAX, INT_MAX, "Failed", 2}};
    for (const Case& each : cases) {
        const auto blink = OzonRangeBlick().BlinkFor(each.Ozon, each.GameOver, each.Clear, 100);
        EXPECT_EQ(blink.State, each.State) << each.Ozon;
        EXPECT_NEAR(blink.Speed, each.Speed, 1e-4) << each.Ozon;
    }

    SinglePlayStageData stage = PlainStage();
    // Two below the 64 cells of the full board, so the warning shows from the very start.
    stage.GameOverOzonCount = 62;
    Start(stage);
    EXPECT_TRUE(ObjectAt("Effects/OzoneWarning/Vignette").IsActiveSelf());
    EXPECT_THAT(Heard::Take("Danger"), ElementsAre("Danger"));

    // The warning and the count-down take their gaps to the lines without overflowing.
    stage.GameOverOzonCount = stage.GameClearOzonCount = INT_MIN;
    // 64 - INT_MIN would be 2147483712, which is more than an int holds.
    Start(stage);
    Game->Step(30);
}

TEST_F(PlayEffectsTest, RipplesAndShockWavesAreReused) {
    Start(PlainStage());
    const SceneObject& ripples = ObjectAt("InputManager");
    // Four taps follow each other quickly, but three ripples are expected: the fourth tap takes
    // over the ripple of the first, at 100.
    for (const float x : {100, 200, 300, 400}) Game->Tap({x, 672});
    std::vector<int> places;
    // Positions count from the middle of the screen, so 378 is added back: a tap at 200 lies at
    // -178.
    for (const Vector2& place : ShownUnder(ripples)) places.push_back(std::lround(place.x) + 378);
    EXPECT_THAT(places, testing::UnorderedElementsAre(200, 300, 400));
    Game->Step(30);
    EXPECT_THAT(ShownUnder(ripples), IsEmpty());

    const auto waves = ObjectAt("Effects/ShockWaves").GetComponent<TileEffectManager>();
    const auto play = [&] {
        return waves->PlayEffect(TileEffectManager::EffectType::ShockWave, ObjectAt("Effects"),
                                 Vector3(1), {}, {});
    };
    // Fills the pool. One more effect is then refused instead of replacing a running one, until
    // the earlier ones have ended.
    for (int i = 0; i < TileEffectManager::EffectStackSize; ++i) ASSERT_TRUE(play());
    EXPECT_FALSE(play());
    Game->Step(30);
    EXPECT_TRUE(play());
}

TEST_F(PlayEffectsTest, ASlotSparklesWhenItOpensOrIsUsedWithoutACoolTime) {
    Start(PlainStage());
    for (const bool hasCoolTime : {true, false}) {
        // The second round removes the cool time through a status buff, so the slot opens again at
        // once.
        if (!hasCoolTime) {
            CurrentGame::User(PlayerType::I)
                ->StatusController()
                ->AddStatusBuff(std::make_shared<ActorStatusBuff>(
                    ActorStatusBuff::BuffType::InvalidWaitTime, true));
        }
        Game->Step(2);
        Heard::Take();
        // The second piece lies two rows lower; its tip at (2, 3) touches the first piece, so it
        // can be put, and the count goes from 4 to 8.
        Put(Shape::T, {2, hasCoolTime ? 2 : 4});
        Game->Step(2);
        ASSERT_EQ(View().Count(TileStateFlag::Player), hasCoolTime ? 4 : 8);
        // With a cool time the sound is missing right after the put and comes within the next 240
        // frames; without one it is the other way round. Each Take empties the record, so the two
        // checks don't overlap.
        EXPECT_EQ(Heard::Take("ShutterReady").size(), hasCoolTime ? 0u : 1u);
        Game->Step(240);
        EXPECT_EQ(Heard::Take("ShutterReady").size(), hasCoolTime ? 1u : 0u);
    }
}

}  // namespace
}  // namespace Kovra
