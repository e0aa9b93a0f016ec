/*
 * Checks where canvas rectangles lie, which of them a touch meets and which collider a point or
 * ray hits. UiTest gives each test an overlay canvas and adds objects of 100 by 100 in the middle
 * of their parent, so an edge lies 50 from Middle on the default screen of 756 by 1344. Changes to
 * layout or input show after a Step. The touch tests therefore press, step, release and step
 * again, while the raycast and collider tests ask directly. PickingTest needs no canvas and places
 * bare objects in the world.
 */
#include "engine/core/World.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"
#include "engine/services/Screen.h"
#include "engine/services/Touches.h"
#include "engine/ui/canvas/Canvas.h"
#include "engine/ui/canvas/CanvasGroup.h"
#include "engine/ui/canvas/CanvasScaler.h"
#include "engine/ui/canvas/Mask.h"
#include "engine/ui/canvas/RectTransform.h"
#include "engine/ui/controls/Button.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/layout/Layout.h"
#include "support/EngineTest.h"

namespace Kovra {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

constexpr Vector2 Middle{378, 672};

// Compares x and y alone, so it takes both sizes and world corners with a depth.
MATCHER_P2(IsAt, x, y, "") {
    *result_listener << "is at " << arg.x << ", " << arg.y;
    return std::abs(arg.x - x) < 0.01f && std::abs(arg.y - y) < 0.01f;
}

// Refuses every point, so a graphic on the same object lets touches through to what lies behind.
class PassThrough : public Component, public IRaycastFilter {
    bool IsRaycastLocationValid(Vector2, const Camera*) const override { return false; }
};

class UiTest : public EngineTest {
protected:
    /// An object with a rectangle of 100 by 100 in the middle of its parent.
    template <class T>
    static Ref<T> Add(std::string name, SceneObject* parent) {
        const Ref<SceneObject> object = SceneObject::Create(std::move(name), parent);
        object->AddComponent<RectTransform>();
        // Looks for the component before adding it, because T may be the RectTransform that the
        // object has just been given.
        return object->GetComponent<T>() ? object->GetComponent<T>() : object->AddComponent<T>();
    }

    static std::vector<std::string> NamesAt(Vector2 point) {
        std::vector<std::string> names;
        for (const auto& hit : EventSystem::RaycastAll(point)) names.push_back(hit->Name);
        return names;
    }

    // Must stay above Root, which is initialised from it.
    Ref<Canvas> Surface = Add<Canvas>("Canvas", nullptr);
    SceneObject* Root = &Surface->Object();
};

TEST_F(UiTest, RectanglesFollowTheScreenThroughScalerAndAnchors) {
    const Ref<CanvasScaler> scaler = Root->AddComponent<CanvasScaler>();
    const Ref<RectTransform> inner = Add<RectTransform>("Inner", Root);
    inner->SizeDelta = {};
    // With no size of its own the rectangle fills its anchors: on a screen 3000 high that is y 60
    // to 2900, over the full width.
    inner->AnchorMin = {0, 60.0f / 3000};
    inner->AnchorMax = {1, 2900.0f / 3000};
    const Ref<RectTransform> bar = Add<RectTransform>("Bar", &inner->Object());
    bar->AnchorMin = {0, 1};
    bar->AnchorMax = bar->Pivot = {1, 1};
    bar->SizeDelta = {-20, 50};

    Screen::Get().Resize(1512, 3000);
    Step();
    // The screen is twice as wide as the canvas, so one canvas unit covers two pixels and the
    // height is 3000 / 2 = 1500.
    EXPECT_THAT(RectTransform::Beside(*Surface).Size(), IsAt(756, 1500));
    // The bar hangs from the top edge of Inner by its top right corner. It is 756 - 20 = 736 units
    // wide, or 1472 pixels, so its left edge is at 1512 - 1472 = 40. Its 50 units of height reach
    // from 2900 down to 2800.
    EXPECT_THAT(bar->WorldCorners()[0], IsAt(40, 2800));
    EXPECT_THAT(bar->WorldCorners()[2], IsAt(1512, 2900));

    scaler->ReferenceResolution = {1000, 1000};
    scaler->MatchWidthOrHeight = 1;
    Step();
    // A match of 1 goes by height alone: 3000 / 1000 is a scale of 3, and 1512 / 3 = 504.
    EXPECT_THAT(RectTransform::Beside(*Surface).Size(), IsAt(504, 1000));
}

TEST_F(UiTest, ACameraCanvasIsTouchedWhereItIsSeenAndBelowAnOverlay) {
    const Ref<Camera> camera = SceneObject::Create("Camera")->AddComponent<Camera>();
    // The camera stands far off and shows only 10 units of height, yet the points below are plain
    // screen pixels.
    camera->Object().LocalPosition = {5000, -300, -10};
    camera->OrthographicSize = 5;
    const Ref<Canvas> seen = Add<Canvas>("Seen", nullptr);
    seen->Mode = Canvas::RenderMode::Camera;
    seen->WorldCamera = camera;
    seen->SortingOrder = 99;
    Add<Image>("Far", &seen->Object())->Object().LocalPosition.x = 90;
    Add<Image>("Over", Root);
    Step();

    // Far spans 40 to 140 right of the middle and Over ends at 50, so 45 meets both. The overlay
    // comes first in spite of the other canvas's sorting order of 99.
    EXPECT_THAT(NamesAt(Middle + Vector2(45, 0)), ElementsAre("Over", "Far"));
    EXPECT_THAT(NamesAt(Middle + Vector2(139, 49)), ElementsAre("Far"));
    EXPECT_THAT(NamesAt(Middle + Vector2(141, 0)), IsEmpty());
}

TEST_F(UiTest, HitsComeTopmostFirstAndHeedMasksGroupsAndFilters) {
    const Ref<Image> back = Add<Image>("Back", Root);
    const Ref<Image> child = Add<Image>("Child", &back->Object());
    const Ref<Image> front = Add<Image>("Front", Root);
    // A later sibling lies above an earlier one with all its children, and a child lies above its
    // parent.
    EXPECT_THAT(NamesAt(Middle), ElementsAre("Front", "Child", "Back"));

    child->Object().LocalPosition.x = 40;
    back->Object().AddComponent<Mask>();
    // Child now spans -10 to 90 and would be hit at 70, but the mask on Back ends at 50.
    EXPECT_THAT(NamesAt(Middle + Vector2(70, 0)), IsEmpty());

    // With a canvas of its own the child leaves the parent's mask and is sorted by its order,
    // which puts it above Front.
    child->Object().AddComponent<Canvas>()->SortingOrder = 1;
    EXPECT_THAT(NamesAt(Middle + Vector2(70, 0)), ElementsAre("Child"));
    EXPECT_THAT(NamesAt(Middle), ElementsAre("Child", "Front", "Back"));

    front->Object().AddComponent<PassThrough>();
    EXPECT_THAT(NamesAt(Middle), ElementsAre("Child", "Back"));
    // The group on Back also covers Child, although that has its own canvas. Front is already out
    // because of its filter.
    back->Object().AddComponent<CanvasGroup>()->BlocksRaycasts = false;
    EXPECT_THAT(NamesAt(Middle), IsEmpty());
}

// What the canvas doesn't draw takes no touch and isn't listed, until it shows. A clear picture is
// still drawn, so it stays a hit area on purpose.
TEST_F(UiTest, AControlTakesTapsOnlyOnceItCanBeSeen) {
    // Hide changes the panel or the button before the first frame. The limit for a faint group
    // lies between 0.1, which is still seen, and 0.001, which is not.
    const struct {
        const char* Name;
        std::function<void(SceneObject& panel, SceneObject& button)> Hide;
        bool IsSeen;
    } cases[] = {
        {"shown", [](SceneObject&, SceneObject&) {}, true},
        {"fading in",
         [](SceneObject&, SceneObject& button) {
             button.AddComponent<CanvasGroup>()->Alpha = 0.1f;
         },
         true},
        {"faded out",
         [](SceneObject&, SceneObject& button) { button.AddComponent<CanvasGroup>()->Alpha = 0; },
         false},
        {"under a faded-out parent",
         [](SceneObject& panel, SceneObject&) { panel.AddComponent<CanvasGroup>()->Alpha = 0; },
         false},
        {"on a canvas of its own under a faded-out parent",
         [](SceneObject& panel, SceneObject& button) {
             panel.AddComponent<CanvasGroup>()->Alpha = 0;
             // A canvas of its own frees the button from sorting and masks, but not from the
             // fading of its parent.
             button.AddComponent<Canvas>();
         },
         false},
        {"too faint to show",
         [](SceneObject&, SceneObject& button) {
             button.AddComponent<CanvasGroup>()->Alpha = 0.001f;
         },
         false},
        {"squashed flat", [](SceneObject&, SceneObject& button) { button.LocalScale.x = 0; },
         false},
        {"under an inactive parent",
         [](SceneObject& panel, SceneObject&) { panel.SetActive(false); }, false},
        {"with a clear picture",
         [](SceneObject&, SceneObject& button) { button.AddComponent<Image>()->Color.a = 0; },
         true},
    };
    for (const auto& [name, hide, isSeen] : cases) {
        const Ref<RectTransform> panel = Add<RectTransform>("Panel", Root);
        const Ref<Button> button = Add<Button>("Button", &panel->Object());
        int clicks = 0;
        button->OnClick.AddListener(button, [&] { ++clicks; });
        hide(panel->Object(), button->Object());
        Step();

        const auto reachable = EventSystem::Get().ReachableControls();
        // The list of controls and the click are checked against the same flag, so the two can't
        // drift apart.
        EXPECT_EQ(reachable.size(), isSeen ? 1 : 0) << name;
        Touches::Press(Middle);
        Step();
        Touches::Release();
        Step();
        EXPECT_EQ(clicks, isSeen ? 1 : 0) << name;
        // The listener refers to the local counter, and a panel left behind would add its button
        // to the next case's list.
        Destroy(&panel->Object());
        Step();
    }
}

TEST_F(UiTest, AButtonClicksOnlyWhenAnUndisturbedPressEndsOnIt) {
    // Sits on the canvas that the buttons of all cases share. The last case switches it off for
    // good, so a case added after that one would never click.
    const Ref<CanvasGroup> group = Root->AddComponent<CanvasGroup>();
    const struct {
        const char* Name;
        std::function<void(Button&)> WhileHeld;
        int Clicks;
    } cases[] = {
        {"held", [](Button&) { Touches::Move(Middle + 30.0f); }, 1},
        {"slid off", [](Button&) { Touches::Move(Middle + 80.0f); }, 0},
        {"cancelled", [](Button&) { Touches::CancelAll(); }, 0},
        {"not interactable", [](Button& button) { button.Interactable = false; }, 0},
        {"disabled", [](Button& button) { button.SetEnabled(false); }, 0},
        {"destroyed", [](Button& button) { Destroy(&button.Object()); }, 0},
        {"input off for a moment",
         [](Button&) {
             // Off and on again without a frame between them: the held press must be dropped all
             // the same.
             EventSystem::Get().SetEnabled(false);
             EventSystem::Get().SetEnabled(true);
         },
         0},
        {"group not interactable", [&](Button&) { group->Interactable = false; }, 0},
    };
    for (const auto& [name, whileHeld, expected] : cases) {
        const Ref<Button> button = Add<Button>("Button", Root);
        int clicks = 0;
        button->OnClick.AddListener(button, [&] { ++clicks; });
        Touches::Press(Middle);
        Step();
        whileHeld(*button);
        Step();
        Touches::Release();
        Step(2);
        EXPECT_EQ(clicks, expected) << name;
        // In the "destroyed" case the object is already gone and the Ref is false.
        if (button) Destroy(&button->Object());
        Step();
    }
}

// A busy frame holds back what the fingers did meanwhile, and shows it a landing or a lifting a
// frame. Taps given while input was off must not click what is there once it is on again.
TEST_F(UiTest, TapsReportedWhileInputWasOffClickNothing) {
    const Ref<Button> button = Add<Button>("Button", Root);
    int clicks = 0;
    button->OnClick.AddListener(button, [&] { ++clicks; });
    EventSystem::Get().SetEnabled(false);
    for (int tap = 0; tap < 3; ++tap) {
        Touches::Press(Middle);
        Touches::Release();
    }
    // This frame passes with input off, and the six reports must be spent by its end.
    Step();
    EventSystem::Get().SetEnabled(true);
    // Three taps are three landings and three liftings. At one a frame, six frames would bring out
    // all that had been kept.
    Step(6);
    EXPECT_EQ(clicks, 0);

    Touches::Press(Middle);
    Touches::Release();
    // Both reports came at once, so the click needs one frame for the landing and one for the
    // lifting.
    Step(2);
    EXPECT_EQ(clicks, 1);
}

TEST_F(UiTest, LayoutsPlaceActiveChildrenAndFitAroundThem) {
    const Ref<ListLayout> list = Add<ListLayout>("List", Root);
    list->Spacing = 10;
    list->Padding = {0, 5};
    list->FitsContent = true;
    std::vector<Ref<RectTransform>> items;
    for (int i = 0; i < 4; ++i) items.push_back(Add<RectTransform>("Item", &list->Object()));
    items[1]->Object().SetActive(false);
    items[2]->SizeDelta.y = 40;
    items[2]->Pivot.y = 0;
    Step();
    // The three active items are 100, 40 and 100 high. Two gaps of 10 and a padding of 5 at both
    // ends make 240 + 20 + 10 = 270.
    EXPECT_EQ(RectTransform::Beside(*list).Height(), 270);
    // The list's top is at 135. The first item takes 130 to 30, and after the gap this one takes
    // 20 to -20. Its pivot at the bottom edge must not shift it.
    EXPECT_THAT(items[2]->WorldCorners()[0] - Vector3(Middle, 0), IsAt(-50, -20));
    EXPECT_THAT(items[3]->WorldCorners()[0] - Vector3(Middle, 0), IsAt(-50, -130));

    // The list goes off first, so that only the grid places the same children.
    list->SetEnabled(false);
    const Ref<GridLayout> grid = list->Object().AddComponent<GridLayout>();
    grid->CellSize = {60, 30};
    grid->Spacing = {10, 10};
    grid->FitsContent = true;
    Step();
    // Two columns and two rows measure 60 + 10 + 60 = 130 by 30 + 10 + 30 = 70. The inactive item
    // takes no cell, so items[2] is at the top right and items[3] begins the second row.
    EXPECT_THAT(items[2]->WorldCorners()[2] - Vector3(Middle, 0), IsAt(65, 35));
    EXPECT_THAT(items[3]->WorldCorners()[0] - Vector3(Middle, 0), IsAt(-65, -35));
}

class PickingTest : public EngineTest {
protected:
    template <class T>
    static Ref<T> Add(std::string name, Vector3 position, Vector3 scale) {
        const Ref<SceneObject> object = SceneObject::Create(std::move(name));
        object->LocalPosition = position;
        object->LocalScale = scale;
        return object->AddComponent<T>();
    }
};

TEST_F(PickingTest, FlatShapesTurnAndScaleWithTheirObjects) {
    const Ref<BoxCollider2D> box = Add<BoxCollider2D>("Box", {100, 0, 7}, {40, 10, 0});
    // The quarter turn makes the box 10 wide and 40 high: x 95 to 105, y -20 to 20. Unturned it
    // would hold the second point and not the first.
    box->Object().LocalRotation.z = 90;
    EXPECT_TRUE(box->OverlapPoint({104, 19}));
    EXPECT_FALSE(box->OverlapPoint({106, 0}));
    box->SetEnabled(false);
    EXPECT_FALSE(box->OverlapPoint({100, 0}));

    const Ref<CircleCollider2D> circle = Add<CircleCollider2D>("Circle", {}, Vector3(20));
    // The offset scales with the object, so the centre is at x 20 and the radius is 10. The first
    // point is about 9.9 away from it, the second about 11.3.
    circle->Offset = {1, 0};
    EXPECT_TRUE(circle->OverlapPoint({27, 7}));
    EXPECT_FALSE(circle->OverlapPoint({28, 8}));
    circle->Object().LocalScale = {};
    // At a scale of zero the circle shrinks to this very point and still must not be hit.
    EXPECT_FALSE(circle->OverlapPoint({0, 0}));
}

TEST_F(PickingTest, RaysFindTheNearestColliderWithinReachAndMask) {
    Add<BoxCollider2D>("Box", {40, 0, 0}, Vector3(10));
    Add<BoxCollider2D>("Lid", {43, 0, -1}, Vector3(10));
    Add<CircleCollider2D>("Circle", {20, 0, 0}, Vector3(10))->Object().Layer = 2;
    // A ray that met nothing has no object to name, so it is tested before the object is read.
    const auto name = [](const RaycastHit& hit) { return hit ? hit.Object->Name : ""; };

    // The circle begins at 20 - 5 = 15. The direction has a length of 3, yet the distance comes in
    // world units.
    EXPECT_FLOAT_EQ(Physics::Raycast2D({}, {3, 0}).Distance, 15);
    EXPECT_EQ(name(Physics::Raycast2D({}, {3, 0}, 50, ~(1 << 2))), "Box");
    EXPECT_EQ(name(Physics::Raycast2D({}, {3, 0}, 14)), "");
    EXPECT_EQ(name(Physics::Raycast2D({}, {-1, 0})), "");
    // Without a direction the ray is a point. It lies in both Box and Lid, and the one with the
    // smaller z wins.
    EXPECT_EQ(name(Physics::Raycast2D({41, 0}, {0, 0}, 50)), "Lid");

    // A line meets all that it passes, in order, up to its end.
    const auto met = [&](Vector2 to, int mask) {
        std::string names;
        for (const RaycastHit& hit : Physics::Linecast2DAll({}, to, mask)) names += name(hit) + " ";
        return names;
    };
    EXPECT_EQ(met({41, 0}, Physics::AllLayers), "Circle Box Lid ");
    EXPECT_EQ(met({41, 0}, ~(1 << 2)), "Box Lid ");
    // Box begins at 35 and Lid at 38, so a line that ends at 37 meets only the first of them.
    EXPECT_EQ(met({37, 0}, Physics::AllLayers), "Circle Box ");
    EXPECT_EQ(met({0, 0}, Physics::AllLayers), "");

    Add<BoxCollider>("Cube", {0, 0, 60}, Vector3(4));
    // The cube's near face is at 60 - 4 / 2 = 58, beyond a reach of 50. It extends 2 to each side,
    // so a ray at x 3 passes it.
    EXPECT_FLOAT_EQ(Physics::Raycast3D({1, 1, 0}, {0, 0, 1}).Point.z, 58);
    EXPECT_EQ(name(Physics::Raycast3D({1, 1, 0}, {0, 0, 1}, 50)), "");
    EXPECT_EQ(name(Physics::Raycast3D({3, 0, 0}, {0, 0, 1})), "");
}

}  // namespace
}  // namespace Kovra
