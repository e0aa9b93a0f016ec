/*
 * Feeds presses, moves, releases and keystrokes into the static side of Touches and checks what
 * later frames report. Input waits in a queue until BeginFrame, which the fixture calls through
 * Frame, turns it into the touches of one frame. The Touches member has to exist for the static
 * calls to work on.
 */
#include "engine/services/Touches.h"
#include "support/EngineTest.h"

namespace Kovra {
namespace {

class TouchesTest : public testing::Test {
protected:
    /// The next frame's touches, each as its phase and its x.
    std::string Frame() {
        _touches.BeginFrame();
        std::string seen;
        for (int i = 0; i < Touches::Count(); ++i) {
            const Touch touch = Touches::At(i);
            seen += fmt::format("{}{} {}", i ? ", " : "", EnumName(touch.Phase), touch.Position.x);
        }
        return seen;
    }

private:
    Touches _touches;
};

TEST_F(TouchesTest, TapsWithinOneFrameAreEachSeenToBeginAndEnd) {
    Touches::Press({1, 0});
    Touches::Move({2, 0});
    Touches::Release();
    Touches::Press({3, 0});
    Touches::Release();
    // A finger shows one phase a frame, so five calls made at once take four frames to play out
    // and the fifth is empty.
    for (const char* expected : {"Began 1", "Ended 2", "Began 3", "Ended 3", ""}) {
        EXPECT_EQ(Frame(), expected);
    }
}

TEST_F(TouchesTest, AHeldFingerMovesOrRestsAndTheMouseAloneMovesOnlyThePointer) {
    Touches::Move({5, 6});
    EXPECT_EQ(Frame(), "");
    EXPECT_EQ(Touches::PointerPosition(), Vector2(5, 6));

    Touches::Press({1, 0});
    EXPECT_EQ(Frame(), "Began 1");
    // Moves between two frames merge into the last position, 3; a frame without a move then
    // reports the finger as resting there.
    Touches::Move({2, 0});
    Touches::Move({3, 0});
    EXPECT_EQ(Frame(), "Moved 3");
    EXPECT_EQ(Frame(), "Stationary 3");
}

TEST_F(TouchesTest, AThirdFingerCountsOnlyWhenItLandsOnAFreePlace) {
    for (int finger : {1, 2, 3}) Touches::Press(Vector2(finger, 0), finger);
    EXPECT_EQ(Frame(), "Began 1, Began 2");

    Touches::Release(1);
    // Two places exist, so finger 3 was dropped on landing and its move counts for nothing. Finger
    // 4 takes the place of finger 1, but a frame later, once the end of finger 1 has been shown.
    Touches::Move({9, 0}, 3);
    Touches::Press({4, 0}, 4);
    EXPECT_EQ(Frame(), "Ended 1, Stationary 2");
    EXPECT_EQ(Frame(), "Stationary 2, Began 4");
}

TEST_F(TouchesTest, ACancelledFingerIsNeverSeenToLift) {
    Touches::Press({1, 0});
    Touches::CancelAll();
    // The release comes after the cancel and finds no finger to lift, so no "Ended" follows
    // "Canceled".
    Touches::Release();
    for (const char* expected : {"Began 1", "Canceled 1", ""}) EXPECT_EQ(Frame(), expected);
}

TEST_F(TouchesTest, KeystrokesKeepTheirOrderAndLastOneFrame) {
    Touches::Type("空");
    Touches::PressKey(EditKey::Enter);
    EXPECT_TRUE(Touches::Keystrokes().empty());
    Frame();
    ASSERT_EQ(Touches::Keystrokes().size(), 2u);
    EXPECT_EQ(Touches::Keystrokes()[0].Text, "空");
    EXPECT_EQ(Touches::Keystrokes()[1].Key, EditKey::Enter);
    Frame();
    EXPECT_TRUE(Touches::Keystrokes().empty());
}

}  // namespace
}  // namespace Kovra
