/*
 * Plays the Gallery scene through a Driver, which presses, drags and types as a player would, and
 * then reads the state of the controls. Driver lists only the controls that can be reached at the
 * moment, so the tests use that list to tell whether a window or an open list covers the rest.
 * Named goes to the component itself for what the list doesn't show. Input takes effect as the
 * game steps, so what is sent through Touches directly needs a Step before it is checked. The last
 * test renders and looks at single pixels.
 */
#include "drive/Driver.h"
#include "engine/core/World.h"
#include "engine/render/Graphics.h"
#include "engine/services/Touches.h"
#include "engine/ui/controls/Dropdown.h"
#include "engine/ui/controls/InputField.h"
#include "engine/ui/controls/ScrollView.h"
#include "engine/ui/controls/Slider.h"
#include "engine/ui/controls/Toggle.h"
#include "support/EngineTest.h"

namespace Kovra {
namespace {

using testing::ElementsAre;

template <class T>
Ref<T> Named(std::string_view name) {
    // The object and its component must exist, as the result of the search is followed without a
    // check.
    return World::FindObject(name, true)->GetComponent<T>();
}

class GalleryTest : public LoggedTest {
protected:
    // Lets the scene run two frames before a test asks for its controls.
    GalleryTest() { Game.Step(2); }

    std::vector<std::string> Reachable() const {
        std::vector<std::string> names;
        for (const Control& control : Game.Controls()) names.push_back(control.Name);
        return names;
    }

    // Works only while the control can be reached, so a test takes a position before it opens
    // something that covers the control.
    Vector2 At(std::string_view name) const { return Game.FindControl(name).value().Position; }

    Driver Game{{.Scene = "Gallery"}};
};

TEST_F(GalleryTest, AWindowTakesAllTouchesUntilItCloses) {
    std::vector<std::string> sounds;
    EventSystem::Get().SoundRequested.AddListener(
        World::FindObject("Canvas"), [&](std::string path) { sounds.push_back(path); });
    const std::vector<std::string> before = Reachable();
    // Of the list's rows only the first four are in view. The later ones appear here once the list
    // is scrolled.
    EXPECT_THAT(before,
                ElementsAre("OpenButton", "PauseButton", "Toggle", "Left", "Right", "Slider",
                            "Dropdown", "Input", "Number", "Row1", "Row2", "Row3", "Row4"));
    const Vector2 toggle = At("Toggle");

    Game.Press("OpenButton");
    EXPECT_THAT(Reachable(), ElementsAre("NoButton", "YesButton", "CloseButton"));
    // Taps the bare point where the toggle was, since the toggle itself can't be found under the
    // window.
    Game.Tap(toggle);
    EXPECT_FALSE(Named<Toggle>("Toggle")->IsOn());

    Game.PressWhenReady("CloseButton");
    EXPECT_EQ(Reachable(), before);
    // Two sounds for three touches: the tap on the covered toggle made none.
    EXPECT_THAT(sounds, ElementsAre("Sound/trial/SE/Button", "Sound/trial/SE/WindowClose"));
}

TEST_F(GalleryTest, TogglesPassTheirValueOnAndAGroupKeepsOneOn) {
    for (const bool expected : {true, false}) {
        Game.Press("Toggle");
        EXPECT_EQ(World::FindObject("ToggleLamp") != nullptr, expected);
    }
    // The second press hits a toggle that is already on, and the group must keep it from going
    // off.
    for (int press = 0; press < 2; ++press) {
        Game.Press("Right");
        EXPECT_TRUE(Named<Toggle>("Right")->IsOn());
        EXPECT_FALSE(Named<Toggle>("Left")->IsOn());
    }
}

TEST_F(GalleryTest, ASliderFollowsTheFingerInWholeStepsEvenOffItsTrack) {
    const Ref<Slider> slider = Named<Slider>("Slider");
    std::vector<float> values;
    slider->OnValueChanged.AddListener(slider, [&](float value) { values.push_back(value); });
    const Vector2 middle = At("Slider");
    Game.Down(middle);
    for (const float dx : {20.0f, 130.0f, 370.0f, -370.0f}) Game.Move(middle + Vector2(dx, 300));
    Game.Up();
    // Five finger positions give four values, because the landing and the move by 20 lead to a
    // single 5. The finger is 300 off the track from the first move on, and 370 to either side
    // reaches the ends, 10 and 0.
    EXPECT_THAT(values, ElementsAre(5, 7, 10, 0));
}

TEST_F(GalleryTest, ADropdownOffersItsOptionsAndClosesOnAChoiceOrATapOutside) {
    const Ref<Dropdown> dropdown = Named<Dropdown>("Dropdown");
    const Vector2 outside = At("OpenButton");
    Game.Press("Dropdown");
    EXPECT_EQ(Game.FindControl("Dusk").value().Kind, "option");
    // The list is open, but this option lies outside the part of it in view.
    EXPECT_FALSE(Game.FindControl("Eclipse"));
    Game.Press("Dusk");
    EXPECT_EQ(dropdown->Value(), 2);
    EXPECT_EQ(Game.FindControl("Dropdown").value().Text, "Dusk");

    // An index past the end is held to the last option, 6, which is checked below.
    dropdown->SetValue(99);
    Game.Press("Dropdown");
    EXPECT_TRUE(Game.FindControl("Eclipse")) << "the list opens at the chosen option";
    Game.Tap(outside);
    EXPECT_FALSE(Game.FindControl("Eclipse"));
    // The outside point lies on the button that opens the window. The tap closes the list and must
    // not press that button as well.
    EXPECT_FALSE(World::FindObject("Window"));
    EXPECT_EQ(dropdown->Value(), 6);

    dropdown->Object().LocalPosition = {175, -620, 0};
    Game.Press("Dropdown");
    EXPECT_TRUE(Game.FindControl("Eclipse")) << "the list stays on the screen";
}

TEST_F(GalleryTest, InputFieldsEditWholeCharactersAndKeepNumbersNumeric) {
    const Ref<InputField> input = Named<InputField>("Input");
    std::vector<std::string> confirmed;
    input->OnEndEdit.AddListener(input, [&](std::string text) { confirmed.push_back(text); });
    Game.Press("Input");
    Game.Type("空のステージ");

    Game.Press("Input");
    using enum EditKey;
    // Backspace takes the last character, and after Home a second one finds nothing to take. Right
    // steps over 空 and Delete removes の, so the 2 typed next gives 空2ステー. The characters have
    // three bytes each, so an edit by bytes would break them.
    for (const EditKey key : {Backspace, Home, Backspace, Right, Delete}) Touches::PressKey(key);
    Touches::Type("2\n");
    Game.Step();
    Game.Press("Number");
    EXPECT_THAT(confirmed, ElementsAre("空のステージ", "空2ステー"));

    const Ref<InputField> number = Named<InputField>("Number");
    // The field starts at 2.5. The letter, a second point and a minus behind digits are refused,
    // so only the 7 goes in.
    for (const char* typed : {"x", ".", "7", "-"}) Touches::Type(typed);
    Game.Step();
    EXPECT_EQ(number->Value(), "2.57");
    // Escape gives up the edit and ends it: the 7 is dropped and the 1 typed afterwards goes
    // nowhere.
    Touches::PressKey(Escape);
    Touches::Type("1");
    Game.Step();
    EXPECT_EQ(number->Value(), "2.5");
}

TEST_F(GalleryTest, AListScrollsUnderItsButtonsCoastsAndComesToRestInside) {
    const Ref<ScrollView> list = World::FindFirst<ScrollView>();
    const Ref<Button> row = Named<Button>("Row4");
    int clicks = 0;
    row->OnClick.AddListener(row, [&] { ++clicks; });
    const Vector2 grip = At("Row4");

    // The drag starts on a button, but moving this far turns the press into scrolling, so no click
    // follows.
    Game.Drag(grip, grip + Vector2(0, -100));
    EXPECT_EQ(clicks, 0);
    Game.Step(180);
    // The finger moved only 100, so the rest of the way is coasting.
    EXPECT_GT(list->Offset(), 200);

    Game.Drag(grip, grip + Vector2(0, -1000));
    // While it is pulled the list may pass its end. It then has to settle on the limit exactly,
    // not just near it.
    EXPECT_GT(list->Offset(), list->MaxOffset());
    Game.Step(120);
    EXPECT_EQ(list->Offset(), list->MaxOffset());
    EXPECT_TRUE(Game.FindControl("Row12"));

    // Touches counts y from the other edge than Driver, so the point is flipped. The wheel brings
    // Row4 back under it.
    Touches::Move(Driver::FlipY(grip));
    Touches::TurnWheel(50);
    Game.Step();
    Game.Drag(grip, grip + Vector2(3, 3));
    EXPECT_EQ(clicks, 1) << "back at the top, and a trembling finger still taps";
}

using GalleryPictureTest = LoggedTest;

TEST_F(GalleryPictureTest, FillsAndThePostProcessingPassReachTheScreen) {
    Driver game({.Scene = "Gallery", .Render = true});
    game.Step(30);
    const Bitmap screen = Graphics::CaptureScreen();
    const struct {
        const char* What;
        int X, Y;
        bool IsLit;
    } spots[] = {
        {"gauge, filled", 400, 362, true},
        {"gauge, empty", 540, 362, false},
        {"dial, passed", 668, 404, true},
        {"dial, not reached", 638, 332, false},
        {"heart, lower part", 668, 596, true},
        {"heart, upper part", 652, 570, false},
        {"cloud", 500, 1290, true},
        {"cloud, shaded by the pass", 752, 1340, false},
    };
    for (const auto& [what, x, y, isLit] : spots) {
        const Color color = screen.At(x, y);
        // Only red and green count, so a spot that is merely blue is not lit.
        EXPECT_EQ(std::max(color.r, color.g) > 0.7f, isLit) << what;
    }
}

}  // namespace
}  // namespace Kovra
