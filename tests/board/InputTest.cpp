/*
 * Drives the input layer at two levels. The first group creates the InputManager from its
 * template, sets simulated touches and steps frames, so a press or release shows in the manager
 * after the next Step. The second group feeds records straight into the pads and checks their
 * delay, their wire and JSON forms, and the order in which the AI pad questions its finger.
 */
#include "board/input/AIGamePad.h"
#include "board/input/InputManager.h"
#include "board/input/TouchGamePad.h"
#include "engine/core/Fields.h"
#include "engine/core/Template.h"
#include "engine/services/Touches.h"
#include "engine/ui/events/EventSystem.h"
#include "support/EngineTest.h"

namespace Kovra {
namespace {

using Flag = GamePadData::GamePadFlag;

class InputTest : public EngineTest {
protected:
    // The instance is fetched after the template that carries it has been created. With AutoUpdate
    // on, Step alone brings the touches in, and the tests never update the manager themselves.
    InputTest() {
        Instantiate(Resources::Load<Template>("Scene/Common/InputManager"));
        Input = InputManager::Instance();
        Input->AutoUpdate = true;
    }

    Ref<InputManager> Input;
};

TEST_F(InputTest, AShortTouchIsATapAndALongOneADrag) {
    const struct {
        // Frames counts the steps with the finger down. 14 frames still make a tap and 19 a drag,
        // while 16 is already too long for the one and too short for the other.
        int Frames;
        bool IsDrag, IsTap;
    } cases[] = {{1, false, true}, {14, false, true}, {16, false, false}, {19, true, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Frames);
        Touches::Press({100, 200});
        Step();
        EXPECT_TRUE(Input->IsTouchDown(0));
        EXPECT_EQ(Input->ReleaseTime(0), 0);
        Step(c.Frames - 1);
        EXPECT_EQ(Input->IsTouchDrag(0), c.IsDrag);

        Touches::Release();
        Step();
        EXPECT_TRUE(Input->IsTouchUp(0));
        EXPECT_FALSE(Input->IsTouch(0) || Input->IsTouchDrag(0));
        EXPECT_EQ(Input->IsTap(0), c.IsTap);
        // Tap and release last a single frame. This step also leaves the slot empty for the next
        // case.
        Step();
        EXPECT_FALSE(Input->IsTap(0) || Input->IsTouchUp(0));
    }
}

TEST_F(InputTest, TouchesAreMappedIntoTheVirtualAreaSlotBySlot) {
    // The area starts at (100, 200) and measures 400 × 800. A touch at (300, 600) lies halfway
    // along both sides and maps to (378, 672), and (500, 1000) maps to the far corner (756, 1344).
    // The press at (50, 50) lies outside and is held to the near corner, 0.
    Input->VirtualTouchArea = {{100, 200, 400, 800}, {756, 1344}};
    Touches::Press({50, 50}, 1);
    Step();
    Touches::Press({500, 1000}, 2);
    Touches::Move({300, 600}, 1);
    Step();
    EXPECT_EQ(Input->GetTouchStartPosition(0), Vector3(0));
    EXPECT_EQ(Input->GetTouchDragDistance(0), Vector3(378, 672, 0));
    EXPECT_EQ(Input->GetOriginalTouchNowPosition(0), Vector3(300, 600, 0));
    EXPECT_EQ(Input->GetTouchNowPosition(1), Vector3(756, 1344, 0));
    EXPECT_TRUE(Input->IsTouchDown(1));
    // Slots that hold no finger, or that are out of range such as -1, read as untouched.
    EXPECT_FALSE(Input->IsTouch(2) || Input->IsTouch(-1));
}

TEST_F(InputTest, SwitchedOffItKeepsItsLastSampleAndStopsTheUi) {
    Touches::Press({1, 2});
    Step();
    Input->SetEnableInput(false);
    Touches::Release();
    Step(2);
    // A touch-down normally lasts one frame. It still reads true here, two steps after the finger
    // lifted, because sampling has stopped; ClearInputInfo is what drops the stale sample.
    EXPECT_TRUE(Input->IsTouchDown(0));
    EXPECT_FALSE(EventSystem::Get().IsEnabled());
    Input->ClearInputInfo();
    EXPECT_FALSE(Input->IsTouch(0));
}

TEST_F(InputTest, AFingerThatLandedWhileSwitchedOffIsLeftOutUntilItLifts) {
    Input->SetEnableInput(false);
    Touches::Press({1, 2});
    Step();
    Input->SetEnableInput(true);
    Step();
    // The finger is still down, but its landing was never reported. Leaving it out until it lifts
    // keeps an up or a tap from arriving without a down before it.
    EXPECT_FALSE(Input->IsTouch(0));
    Touches::Release();
    Step();
    EXPECT_FALSE(Input->IsTouchUp(0) || Input->IsTap(0));

    Touches::Press({1, 2});
    Step();
    EXPECT_TRUE(Input->IsTouchDown(0));
}

TEST_F(InputTest, ThePadFlagsFollowWhatTheCircleSaysInTheSameFrame) {
    for (const bool isInside : {true, false}) {
        TouchGamePad pad;
        // The flag starts out wrong and the callback corrects it during Update. The expected flags
        // therefore appear only if the callback runs before the pad works out its state.
        pad.IsEnablePadInterface = !isInside;
        pad.OnUiUpdate = [&] { pad.IsEnablePadInterface = isInside; };
        const auto flags = [&] {
            Step();
            pad.Update();
            return pad.CreateGamePadData().StateFlag;
        };
        Touches::Press({5, 6});
        EXPECT_EQ(flags(), Flag::IsTouch | Flag::IsTouchDown |
                               (isInside ? Flag::IsTouchPad | Flag::IsTouchDownPad : Flag::None));
        Touches::Release();
        EXPECT_EQ(flags(), Flag::IsTap | Flag::IsTouchUp |
                               (isInside ? Flag::IsTapPad | Flag::IsTouchUpPad : Flag::None));
    }
}

using GamePadTest = LoggedTest;

TEST_F(GamePadTest, AQueueOfThreeAnswersTwoFramesLate) {
    // A queue of n answers n - 1 frames late: with 3, frame 3 gives record 1 and frame 4 gives
    // record 2. Until then the answer is an empty record, whose FixFrame is -1.
    DelayGamePad pad(3);
    std::vector<int> answered;
    for (std::int16_t frame = 1; frame <= 4; ++frame) {
        pad.PushGamePadData(GamePadData{.FixFrame = frame});
        answered.push_back(pad.FixFrame());
    }
    EXPECT_THAT(answered, testing::ElementsAre(-1, -1, 1, 2));
    EXPECT_THROW(pad.CreateGamePadBuffer(0), Error);
}

TEST_F(GamePadTest, AMissingRecordIsLoggedAndReadsAsAnEmptyOne) {
    PersistenceGamePad pad;
    // A touching record goes in first, so the missing one has to replace it and not merely leave
    // the pad as it was.
    pad.PushGamePadData(GamePadData{.StateFlag = Flag::IsTouch});
    pad.PushGamePadData(std::nullopt);
    EXPECT_EQ(pad.CreateGamePadData(), GamePadData());
    EXPECT_TRUE(Logged.Contains("PushGamePadData data is null"));
}

TEST_F(GamePadTest, TheWireRecordIsTwelveLittleEndianBytes) {
    // Bytes 0 to 3 hold the flags, then come two bytes each for the cell's X, its Y, the frame and
    // the holder, low byte first. Frame 300 is 0x012C and travels as 2C 01; -2 travels as FE FF.
    // Unset fields are -1, hence the run of FF.
    const std::pair<GamePadData, GamePadWireRecord> cases[] = {
        {{.FixFrame = 300,
          .TileIndex = {5, -2},
          .TetriminoHolderID = HolderID::SpTetriminoHolder,
          .StateFlag = Flag::IsOnTile | Flag::IsTouchDown | Flag::IsTouch},
         {0x0A, 0x04, 0, 0, 5, 0, 0xFE, 0xFF, 0x2C, 0x01, 4, 0}},
        {{.StateFlag = Flag::IsRecivePadData},
         {0, 0, 0, 0x40, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF}},
    };
    // One record receives both cases, so the second must overwrite all that the first left behind.
    GamePadData received;
    for (const auto& [record, bytes] : cases) {
        EXPECT_EQ(record.CreateSendData(), bytes);
        received.RestoreFromByteArray(bytes);
        EXPECT_EQ(received, record);
    }

    // The length is checked before anything is written, so 11 bytes throw and leave the record
    // untouched.
    const GamePadData before = received;
    EXPECT_THAT([&] { received.RestoreFromByteArray(std::span(cases[0].second).first(11)); },
                ThrowsWith("12 bytes"));
    EXPECT_EQ(received, before);
}

TEST_F(GamePadTest, ALoggedRecordLeavesOutTheCellAndTheSlot) {
    const GamePadData record{.TouchScreenPosition = {1, 2, 0},
                             .FixFrame = 7,
                             .TileIndex = {3, 4},
                             .TetriminoHolderID = HolderID::TetriminoHolder2,
                             .StateFlag = Flag::IsTap | Flag::IsTouchDrag};
    // The plain round trip gives back an equal record. It is Clone that resets the cell and the
    // slot to -1.
    EXPECT_EQ(FromJson<GamePadData>(ToJson(record)), record);
    EXPECT_THAT(ToJson(record.Clone()),
                testing::EndsWith(R"("FixFrame":7,"TileIndex":{"X":-1,"Y":-1},)"
                                  R"("TetriminoHolderID":-1,"TouchButton":0,"StateFlag":4097})"));
}

/// Notes each read by a letter, and says yes to one of them.
struct ScriptedFinger : IThinkTouch {
    std::string Reads;
    // 0 matches none of the letters, so by default each answer is no.
    char Yes = 0;

    // The comma notes the letter first and then yields the comparison, so a question is logged
    // whether or not the answer is yes.
    bool Read(char letter) { return Reads += letter, letter == Yes; }
    Vector3 ThinkTouchScreenPosition() override { return Vector3(Read('a')); }
    Vector3 ThinkTouchDownScreenPosition() override { return Vector3(Read('b')); }
    bool IsThinkTap() override { return Read('c'); }
    bool IsThinkTouch() override { return Read('d'); }
    bool IsThinkTouchUp() override { return Read('e'); }
    bool IsThinkTouchDown() override { return Read('f'); }
    bool IsThinkTouchDrag() override { return Read('g'); }
    bool IsThinkTapPad() override { return Read('h'); }
    bool IsThinkTouchPad() override { return Read('i'); }
    bool IsThinkTouchUpPad() override { return Read('j'); }
    bool IsThinkTouchDownPad() override { return Read('k'); }
};

TEST_F(GamePadTest, TheAiPadReadsItsFingerOnceInOrderAndWithoutDelay) {
    ScriptedFinger finger;
    // The pad is given a delay of 3, yet the touch-down below is answered after a single update:
    // the finger's answers do not wait in the queue.
    AIGamePad pad(finger, 3);
    finger.Yes = 'f';
    pad.Update();
    EXPECT_EQ(finger.Reads, "abcdefghijk");
    EXPECT_EQ(pad.CreateGamePadData().StateFlag, Flag::IsTouchDown);
}

}  // namespace
}  // namespace Kovra
