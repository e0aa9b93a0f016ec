/*
 * Runs a real GamePlayScene inside the whole application, with a processor that only records its
 * calls. The scene calls PreProcessUpdate, ProcessUpdate and PostProcessUpdate on the processor
 * and keeps the game clock and the input in step. The tests advance frames with Game->Step, and
 * check how a game ends and how a trip to the background stops the clock and starts the resume
 * count.
 */
#include "board/input/InputManager.h"
#include "engine/core/ComponentTypes.h"
#include "foundation/ApplicationTest.h"
#include "foundation/clocks/GameTimer.h"
#include "foundation/scenes/GamePlayScene.h"
#include "modes/core/GameProcessorBase.h"

namespace Kovra {
namespace {

class IdleProcessor : public GameProcessorBase {
public:
    using GameProcessorBase::GameProcessorBase;

    std::string Trace;
    // When false, PreProcessUpdate turns the frame down: ProcessUpdate is left out, but
    // PostProcessUpdate still runs.
    bool WantsFrame = true;

    bool PreProcessUpdate() override { return WantsFrame; }
    void ProcessUpdate() override { Trace += "Update "; }
    bool PostProcessUpdate() override {
        Trace += "Post ";
        return true;
    }
};

/// A play scene that is set up as usual, but whose processor plays nothing.
class IdlePlayScene : public GamePlayScene {
    std::unique_ptr<ProcessorBase> CreateProcessor() override {
        // Called for the set-up it does on the scene; the processor it returns is dropped at once.
        GamePlayScene::CreateProcessor();
        return std::make_unique<IdleProcessor>(nullptr, SceneObjectContainerManager);
    }
};

class PlayScene : public ApplicationTest {
protected:
    PlayScene() {
        Launch();
        // The type has to be registered before Make, whose JSON refers to it by name.
        ComponentTypes::Get().Add<IdlePlayScene>();
        TestHost::Make(R"({"name":"Play","components":[{"$type":"GameDataManager"},
                {"$type":"IdlePlayScene","GameDataManager":"."},
                {"$type":"SceneObjectContainer","SceneObjectList":["."]},
                {"$type":"ResumeAnimatorEffectController","_animatorEffectController":"."},
                {"$type":"AnimatorEffectController","_effect":"Count"}],
            "children":[{"name":"Count","active":false,"components":[{"$type":"Animator",
                "controller":{"states":[{"name":"Count","length":1}]}}]}]})");
        // The scene needs a few frames to start before it can be fetched as the current one.
        Game->Step(5);
        Scene = Main::Instance()->CurrentGamePlayScene();
    }

    /// Whether the player is in charge: the clock runs and touches count.
    bool IsPlayable() const {
        // Clock and input are expected to agree, so this can't be used where the game itself has
        // stopped the clock.
        EXPECT_EQ(Scene->GameClock()->IsPlay(), InputManager::Instance()->EnableInput());
        return Scene->GameClock()->IsPlay() && !Scene->IsResumeEffectPlaying();
    }

    Ref<GamePlayScene> Scene;
};

TEST_F(PlayScene, ASkippedFrameStillEndsAndCanFinishTheGame) {
    auto& processor = dynamic_cast<IdleProcessor&>(*Scene->Processor);
    // The steps taken by the fixture have already left entries.
    processor.Trace.clear();
    Game->Step();
    EXPECT_FALSE(InputManager::Instance()->AutoUpdate);
    processor.WantsFrame = false;
    processor.SetAbort();
    Game->Step();
    // The first step gives "Update Post ", the second, turned down, just "Post ". The abort takes
    // effect in that second step all the same: automatic input is back on and the scene disabled.
    EXPECT_EQ(processor.Trace, "Update Post Post ");
    EXPECT_TRUE(InputManager::Instance()->AutoUpdate && !Scene->IsEnabled());
}

TEST_F(PlayScene, EveryReturnFromTheBackgroundCountsThePlayerBackIn) {
    // The count lasts more than 50 steps and less than 70. Leaving again breaks it off and makes
    // the scene playable, and the second return starts it afresh; had it carried on, it would have
    // ended within the second 50 steps.
    for (int trip = 0; trip < 2; ++trip) {
        Game->SetInBackground(true);
        EXPECT_TRUE(IsPlayable());
        Game->SetInBackground(false);
        Game->Step(50);
        EXPECT_FALSE(IsPlayable());
    }
    EXPECT_EQ(Scene->GameClock()->StopType, GameTimer::TimerStopType::BackGround);
    Game->Step(20);
    EXPECT_TRUE(IsPlayable());
}

TEST_F(PlayScene, APausedGameStaysPausedAcrossTheBackground) {
    Scene->GameClock()->Stop(GameTimer::TimerStopType::Game);
    Game->SetInBackground(true);
    Game->SetInBackground(false);
    // Long enough for a full count, after which input is on but the clock still stands, because it
    // was the game that stopped it.
    Game->Step(90);
    EXPECT_TRUE(Scene->GameClock()->IsStop() && InputManager::Instance()->EnableInput());
}

}  // namespace
}  // namespace Kovra
