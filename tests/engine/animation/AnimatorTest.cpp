/*
 * Runs an Animator and a TimelineDirector on one loaded object and judges them by their effects on
 * its children and by a list of notes. A witness component puts state hooks and content events
 * into that one list, so their order can be compared as a whole. The fixture builds everything
 * under an inactive stage and activates it last. Each test then sets triggers, plays states or
 * starts the director, and moves time on with Step.
 */
#include "engine/animation/Animator.h"
#include "engine/animation/TimelineDirector.h"
#include "engine/core/Fields.h"
#include "engine/core/Template.h"
#include "support/EngineTest.h"

namespace Kovra {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

class Witness : public Component, public IStateBehaviour {
public:
    std::vector<std::string> Notes;
    std::function<void()> OnEnd;

    // Registers Note under its name, so that events in the loaded content can call it like any
    // other component method.
    void Describe(Fields& fields) override { fields.Method("Note", this, &Witness::Note); }
    void Note(const std::string& note) {
        Notes.push_back(note);
        // Runs inside the event's own call, so a test can change the director while it is still
        // handling that event.
        if (note == "end" && OnEnd) OnEnd();
    }

    void OnStateEnter(Animator&, const AnimatorStateInfo& state, int) override {
        Note(fmt::format("+{}", state.Name));
    }
    void OnStateExit(Animator&, const AnimatorStateInfo& state, int) override {
        Note(fmt::format("-{}", state.Name));
    }
    void OnStateUpdate(Animator&, const AnimatorStateInfo&, int) override {}
    void OnStateMove(Animator&, const AnimatorStateInfo&, int) override {}
    void OnStateIK(Animator&, const AnimatorStateInfo&, int) override {}
};

class AnimatorTest : public EngineTest {
protected:
    // The body runs after all the members below are set, so the witness is already attached when
    // the stage wakes and misses no first "+Idle".
    AnimatorTest() { _stage->SetActive(true); }

    static Ref<SceneObject> MakeInactive() {
        const auto stage = SceneObject::Create("Stage");
        stage->SetActive(false);
        return stage;
    }

    // Declaration order matters from here on: the object needs the stage as its parent, and the
    // other members are looked up in the object.
    Ref<SceneObject> _stage = MakeInactive();
    Ref<SceneObject> _object =
        Instantiate(Resources::Load<Template>("Scene/Test/Animated"), _stage);
    Ref<Witness> _witness = _object->AddComponent<Witness>();
    Ref<Animator> _animator = _object->GetComponent<Animator>();
    Ref<SceneObject> _body = _object->Find("Body");
    Ref<SceneObject> _lamp = _object->Find("Lamp");
};

TEST_F(AnimatorTest, ATriggeredStatePlaysFiresItsEventsAndReturnsToRest) {
    Step();
    _animator->SetTrigger("Go");
    // 45 frames bring the state to 0.75, so it lasts 60; the 20 frames that follow carry it past
    // its end and back to Idle.
    Step(45);
    EXPECT_NEAR(_body->LocalPosition.x, 145, 0.01);
    EXPECT_NEAR(_animator->CurrentState().NormalizedTime, 0.75, 0.001);
    EXPECT_TRUE(_lamp->IsActiveSelf());

    Step(20);
    EXPECT_EQ(_body->LocalPosition.x, 100);
    EXPECT_FALSE(_lamp->IsActiveSelf());
    // The old state's exit comes before the new state's entry, and both events fall between the
    // entry and exit of Slide.
    EXPECT_THAT(_witness->Notes,
                ElementsAre("+Idle", "-Idle", "+Slide", "start", "end", "-Slide", "+Idle"));
}

TEST_F(AnimatorTest, ALoopFollowsSpeedAndOffsetAndATriggerWaitsForItsState) {
    _animator->SetFloat("Offset", 0.25f);
    _animator->SetTrigger("SpinTrigger");
    _animator->SetTrigger("Go");
    _animator->Speed = 0.5f;
    Step(90);
    // Playing the state that is already current must not restart it: the time stays at 1.5 and the
    // notes hold a single "+Spin".
    _animator->Play("Spin");
    EXPECT_NEAR(_animator->CurrentState().NormalizedTime, 1.5, 0.001);
    EXPECT_NEAR(_body->LocalRotation.z, 270, 0.1);
    EXPECT_THAT(_witness->Notes, ElementsAre("+Spin", "lap", "lap"));

    // "Go" has been set since before the first frame and Spin had no use for it. It is still
    // pending, so one frame in Idle is enough to move on to Slide.
    _animator->Play("Idle");
    Step();
    EXPECT_EQ(_animator->CurrentState().Name, "Slide");
    // Deactivating resets the current state at once; no frame passes before the check.
    _object->SetActive(false);
    EXPECT_EQ(_animator->CurrentState().Name, "Idle");
}

TEST_F(AnimatorTest, WhatIsMissingIsReportedOnce) {
    _animator->Play("Jump");
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("no state \"Jump\"")));

    _lamp->Name = "Light";
    _animator->Play("Slide");
    Step(5);
    // The list holds only the new error, as the earlier TakeErrors emptied it. Five frames with
    // the lamp's path broken add just one.
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("no object at \"Lamp\"")));
}

TEST_F(AnimatorTest, ATimelineEndsAsItsWrapModeSays) {
    // With the animator off, the notes come from the director's events alone.
    _animator->SetEnabled(false);
    const auto director = _object->GetComponent<TimelineDirector>();
    // 90 frames are 1.5 seconds on a timeline 1 second long. None ends paused at 0, Hold stays
    // playing at 1, and Loop is at 0.5 of its second pass, where the start event has fired again,
    // making three.
    const std::tuple<WrapMode, PlayState, float, std::size_t> cases[] = {
        {WrapMode::None, PlayState::Paused, 0, 2},
        {WrapMode::Hold, PlayState::Playing, 1, 2},
        {WrapMode::Loop, PlayState::Playing, 0.5f, 3},
    };
    for (const auto& [mode, state, time, eventCount] : cases) {
        _witness->Notes.clear();
        director->WrapMode = mode;
        // The case before may have left the director at its end or in mid-loop; Stop makes Play
        // begin from the start.
        director->Stop();
        director->Play();
        Step(90);
        EXPECT_EQ(director->State(), state);
        EXPECT_NEAR(director->Time(), time, 0.001);
        EXPECT_EQ(_witness->Notes.size(), eventCount);
    }
}

TEST_F(AnimatorTest, ATimelinesLastEventMayRewindOrReplaceIt) {
    _animator->SetEnabled(false);
    const auto director = _object->GetComponent<TimelineDirector>();
    // 70 frames are about 1.17 seconds: the end event at 1 sets the time back to 0.5, and the
    // remaining 0.17 leads to about 0.66.
    _witness->OnEnd = [&] { director->SetTime(0.5f); };
    director->Play();
    Step(70);
    EXPECT_NEAR(director->Time(), 0.66, 0.03);

    _witness->OnEnd = [&] {
        director->SetTimeline(std::make_shared<Timeline>(Timeline{.Length = 5}));
        director->Play();
    };
    // About 20 frames reach the old end again, where the new timeline takes over. The other 60
    // play 1 second of its 5, so it can't end within the test.
    Step(80);
    EXPECT_NEAR(director->Time(), 1, 0.05);
}

}  // namespace
}  // namespace Kovra
