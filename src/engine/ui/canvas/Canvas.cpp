/*
 * Draws and hit-tests the objects of a canvas in two recursive walks that run in opposite orders.
 * Both start from the canvas object's world matrix, multiply local matrices and group alphas on
 * the way down, and leave out inactive children and nested canvases. Since a nested canvas starts
 * a walk of its own, `GroupsAbove` supplies what the groups over it contribute. The outermost
 * canvas decides the camera for all those inside it, and `Fit` lays that canvas over the camera's
 * view or the screen.
 */
#include "engine/ui/canvas/Canvas.h"

#include <ranges>

#include "engine/core/Fields.h"
#include "engine/render/Camera.h"
#include "engine/render/DrawList.h"
#include "engine/render/assets/RenderTexture.h"
#include "engine/services/Screen.h"
#include "engine/ui/canvas/CanvasGroup.h"
#include "engine/ui/canvas/CanvasScaler.h"
#include "engine/ui/canvas/Mask.h"
#include "engine/ui/canvas/RectTransform.h"
#include "engine/ui/controls/Selectable.h"
#include "engine/ui/graphics/Graphic.h"

namespace Kovra::Engine {

namespace {

// Each canvas adds itself when built and removes itself through its own iterator, which a list
// keeps valid while others come and go.
std::list<Canvas*> canvases;

/// The enabled components of one object that its canvas cares about.
struct Element {
    // The rectangle is taken whether enabled or not; other components count only while enabled. Of
    // several graphics or groups, the last one wins.
    explicit Element(const SceneObject& object) : Rectangle(RectTransform::Of(object)) {
        for (const auto& owned : object.Components()) {
            Component* component = owned.get();
            if (component == Rectangle || !component->IsEnabled()) continue;
            if (auto* graphic = dynamic_cast<Graphic*>(component)) {
                Picture = graphic;
            } else if (auto* group = dynamic_cast<CanvasGroup*>(component)) {
                Group = group;
            } else {
                IsMask |= dynamic_cast<Mask*>(component) != nullptr;
                IsControl |= dynamic_cast<Selectable*>(component) != nullptr;
            }
        }
    }

    // A control stops touches even without a picture; a picture does so only as a raycast target.
    bool StopsTouches() const { return IsControl || (Picture && Picture->RaycastTarget); }

    RectTransform* Rectangle;
    Graphic* Picture = nullptr;
    CanvasGroup* Group = nullptr;
    bool IsMask = false;
    bool IsControl = false;
};

/// A child with a canvas of its own is left to that canvas.
bool BelongsToParentsCanvas(const SceneObject& child) {
    // The canvas isn't asked whether it is enabled, so switching it off doesn't hand the child
    // back to the outer one.
    return child.IsActiveSelf() && !child.GetComponent<Canvas>();
}

/// Whether what lies under groups of this alpha shows at all. What doesn't is neither drawn nor
/// touched: a control that fades in takes taps only once the player can see it.
bool IsSeen(float alpha) {
    return alpha >= DrawList::FaintestAlpha;
}

// `alpha` is passed by value, so a group affects only its own branch: 0.5 inside 0.5 draws at
// 0.25. An object without a rectangle draws nothing itself, but its children are still visited.
void DrawTree(const SceneObject& object, const Matrix4& toWorld, float alpha, DrawList& list) {
    const Element element(object);
    if (element.Group) alpha *= element.Group->Alpha;
    if (!IsSeen(alpha)) return;

    const bool clips = element.Rectangle && element.IsMask;
    if (element.Rectangle && (element.Picture || clips)) {
        const Rect area = element.Rectangle->LocalRect();
        list.SetTransform(toWorld);
        if (Graphic* picture = element.Picture) {
            const Color color = picture->Color * picture->Tint;
            picture->Draw(list, area, color.WithAlpha(color.a * alpha));
        }
        // Comes after the object's own picture, which is therefore not cut, and while the object's
        // transform is set, since `area` is in its local space.
        if (clips) list.PushClip(area);
    }
    for (const auto& child : object.Children()) {
        if (!BelongsToParentsCanvas(*child)) continue;
        DrawTree(*child, toWorld * child->LocalMatrix(), alpha, list);
    }
    // Must match the push above under the same condition, or the clip would leak onto siblings.
    if (clips) list.PopClip();
}

/// Depth plays no part, so a scale of zero along z does no harm. A space that is squashed flat
/// gives a point that no rectangle contains.
Vector2 ToLocal(const Matrix4& toWorld, Vector2 world) {
    // Undoes the translation, then the 2D part of the matrix. With a scale of 2 and an origin at
    // (10, 0), the world point (14, 6) becomes (2, 3).
    return glm::inverse(glm::mat2(toWorld)) * (world - Vector2(toWorld[3]));
}

// One touch in both spaces: filters are asked with the screen point, rectangles are tested with
// the world point. `Viewer` is null for an overlay.
struct Probe {
    Vector2 ScreenPoint;
    Vector2 WorldPoint;
    const Camera* Viewer;

    // One enabled filter that refuses is enough to take the object and everything below it out of
    // the search.
    bool PassesFilters(const SceneObject& object) const {
        return std::ranges::all_of(object.Components(), [&](const auto& component) {
            const auto* filter = dynamic_cast<const IRaycastFilter*>(component.get());
            return !filter || !component->IsEnabled() ||
                   filter->IsRaycastLocationValid(ScreenPoint, Viewer);
        });
    }
};

// Visits the last child first and the object itself after its children, the reverse of drawing, so
// that hits come topmost first. If B is drawn over its sibling A, the order is B, A, parent.
void RaycastTree(SceneObject& object, const Matrix4& toWorld, float alpha, const Probe& probe,
                 std::vector<Ref<SceneObject>>& hits) {
    const Element element(object);
    if (element.Group) {
        if (!element.Group->BlocksRaycasts) return;
        alpha *= element.Group->Alpha;
    }
    if (!IsSeen(alpha) || !probe.PassesFilters(object)) return;

    const bool isInside = element.Rectangle && element.Rectangle->LocalRect().Contains(
                                                   ToLocal(toWorld, probe.WorldPoint));
    // Only a mask confines its children; without one, those that stick out of the parent's
    // rectangle can still be hit.
    if (element.IsMask && !isInside) return;
    for (const auto& child : object.Children() | std::views::reverse) {
        if (!BelongsToParentsCanvas(*child)) continue;
        RaycastTree(*child, toWorld * child->LocalMatrix(), alpha, probe, hits);
    }
    if (isInside && element.StopsTouches()) hits.emplace_back(&object);
}

// Starts at the parent because the walks apply the object's own group themselves; counting it here
// too would turn 0.5 into 0.25.
CanvasGroup::Effect GroupsAbove(const SceneObject& object) {
    return object.Parent() ? CanvasGroup::EffectOn(*object.Parent()) : CanvasGroup::Effect{};
}

/// A camera's target texture is taken to be shown over the whole screen.
Vector2 TargetPixelsPerScreenPixel(const Camera& camera) {
    // A texture 512 wide on a screen 1024 wide gives 0.5, so screen pixel 800 falls on texture
    // pixel 400.
    return camera.TargetTexture ? camera.TargetTexture->Size() / Screen::Size() : Vector2(1);
}

}  // namespace

Canvas::Canvas() : _canvasEntry(canvases.insert(canvases.end(), this)) {}

Canvas::~Canvas() {
    canvases.erase(_canvasEntry);
}

const std::list<Canvas*>& Canvas::All() {
    return canvases;
}

void Canvas::Describe(Fields& fields) {
    Renderer::Describe(fields);
    fields("mode", Mode);
    fields("camera", WorldCamera);
}

const Canvas& Canvas::RootCanvas() const {
    // Starting at the parent keeps the search from finding this canvas again.
    const SceneObject* parent = Object().Parent();
    const Canvas* outer = parent ? parent->GetComponentInParent<Canvas>() : nullptr;
    return outer ? outer->RootCanvas() : *this;
}

Camera* Canvas::EventCamera() const {
    const Canvas& root = RootCanvas();
    if (root.Mode == RenderMode::Overlay) return nullptr;
    // In camera mode this may be null, which makes the canvas an overlay. In world mode without a
    // camera, the first one that sees the canvas is taken.
    if (root.Mode == RenderMode::Camera || root.WorldCamera) return root.WorldCamera;
    const auto seer = std::ranges::find_if(
        Camera::All(), [&](const Camera* camera) { return root.IsSeenBy(camera); });
    return seer == Camera::All().end() ? nullptr : *seer;
}

Vector2 Canvas::WorldToScreen(Vector3 world) const {
    const Camera* camera = EventCamera();
    if (!camera) return Vector2(world);
    return Vector2(camera->WorldToScreenPoint(world)) / TargetPixelsPerScreenPixel(*camera);
}

Vector3 Canvas::ScreenToWorld(Vector2 screenPoint) const {
    const Camera* camera = EventCamera();
    if (!camera) return Vector3(screenPoint, 0);
    return camera->ScreenToWorldPoint(screenPoint * TargetPixelsPerScreenPixel(*camera));
}

// The object must have a canvas on or above it.
Vector2 Canvas::ScreenToLocal(const SceneObject& object, Vector2 screenPoint) {
    const Vector3 world = object.GetComponentInParent<Canvas>()->ScreenToWorld(screenPoint);
    return ToLocal(object.WorldMatrix(), Vector2(world));
}

void Canvas::Raycast(Vector2 screenPoint, std::vector<Ref<SceneObject>>& hits) const {
    const Camera* camera = EventCamera();
    if (!IsSeenBy(camera) || (camera && !camera->IsActiveAndEnabled())) return;
    const CanvasGroup::Effect above = GroupsAbove(Object());
    // `RaycastTree` checks groups only from this object down, so those above have to be checked
    // here.
    if (!above.BlocksRaycasts) return;
    const Probe probe{screenPoint, Vector2(ScreenToWorld(screenPoint)), camera};
    RaycastTree(Object(), Object().WorldMatrix(), above.Alpha, probe, hits);
}

bool Canvas::IsSeenBy(const Camera* camera) const {
    const Canvas& root = RootCanvas();
    if (!root.IsEnabled()) return false;
    // Naming the base class avoids calling this override again. `EventCamera` relies on this
    // branch not calling it back.
    if (root.Mode == RenderMode::World) return root.Renderer::IsSeenBy(camera);
    // An overlay is seen by the null camera alone.
    return camera == root.EventCamera();
}

void Canvas::Draw(DrawList& list) {
    DrawTree(Object(), Object().WorldMatrix(), GroupsAbove(Object()).Alpha, list);
}

// On a view of 1512 x 2688 pixels that is 26.88 world units high, a scale factor of 2 gives a size
// of 756 x 1344 and a local scale of 2 * 0.01 = 0.02.
void Canvas::Fit() {
    if (Mode == RenderMode::World || &RootCanvas() != this) return;

    const Camera* camera = EventCamera();
    const Vector2 pixels = camera ? camera->PixelArea().Size() : Screen::Size();
    // Without any pixels, the division by the height below would fail.
    if (pixels.x <= 0 || pixels.y <= 0) return;
    const CanvasScaler* scaler = GetComponent<CanvasScaler>();
    const float pixelsPerUnit = scaler && scaler->IsEnabled() ? scaler->ScaleFactor(pixels) : 1;
    const float worldPerPixel = camera ? camera->ViewSize().y / pixels.y : 1;
    const Vector2 centre = camera ? Vector2(camera->Object().Position()) : pixels / 2.0f;

    RectTransform& rectangle = RectTransform::Beside(*this);
    // With the anchors together, `SizeDelta` is the size itself; with the pivot in the middle, the
    // position is the centre.
    rectangle.AnchorMin = rectangle.AnchorMax = rectangle.Pivot = Vector2(0.5f);
    rectangle.SizeDelta = pixels / pixelsPerUnit;
    Object().LocalScale = Vector3(pixelsPerUnit * worldPerPixel);
    Object().SetPosition(Vector3(centre, Object().Position().z));
}

}  // namespace Kovra::Engine
