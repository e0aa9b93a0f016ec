/*
 * Follows one finger as a gesture and sends its steps to the handlers found under it. Update
 * handles the touch, then the wheel, then the selected object, so a new selection hears of that
 * frame's typing. Press remembers who takes the press and who would take a drag, Drag may take the
 * press away, and Release decides on the click. State is cleared before the handlers that end it
 * are called, so they can change the selection or end the gesture again.
 */
#include "engine/ui/events/EventSystem.h"

#include <tuple>
#include <utility>

#include "engine/core/World.h"
#include "engine/render/Camera.h"
#include "engine/services/Screen.h"
#include "engine/services/Touches.h"
#include "engine/ui/canvas/Canvas.h"
#include "engine/ui/canvas/RectTransform.h"
#include "engine/ui/controls/Selectable.h"

namespace Kovra::Engine {

namespace {

/// How far a finger moves before it drags, as a part of the screen's height.
constexpr float DragThreshold = 0.01f;

template <class Handler>
Handler* AsLive(Component* component) {
    // The handler interfaces don't derive from Component, so the cast looks for them at run time
    // and gives null if the component has none of this kind.
    return component && component->IsActiveAndEnabled() ? dynamic_cast<Handler*>(component)
                                                        : nullptr;
}

/// The nearest object from `object` upwards that has a live handler of this kind.
template <class Handler>
SceneObject* FindReceiver(SceneObject* object) {
    for (; object; object = object->Parent()) {
        for (const auto& component : object->Components()) {
            if (AsLive<Handler>(component.get())) return object;
        }
    }
    return nullptr;
}

template <class Handler, class... Parameters>
void Send(SceneObject* receiver, void (Handler::*handle)(Parameters...), const auto&... arguments) {
    if (!receiver) return;
    for (const Ref<Component>& component : receiver->GetComponents<Component>()) {
        // Each handler has its own try, so one that throws is logged and the next still runs.
        // Liveness is tested just before the call, since an earlier handler may have disabled this
        // one.
        try {
            if (Handler* handler = AsLive<Handler>(component)) (handler->*handle)(arguments...);
        } catch (const std::exception& error) {
            Log::Error("{}: {}", receiver->Path(), error.what());
        }
    }
}

SceneObject* TopmostAt(Vector2 screenPoint) {
    const std::vector<Ref<SceneObject>> hits = EventSystem::RaycastAll(screenPoint);
    return hits.empty() ? nullptr : hits.front();
}

/// Rises in the order in which canvases are drawn.
auto DrawingRank(const Canvas* canvas) {
    const Camera* camera = canvas->EventCamera();
    // Compared from left to right: canvases without a camera rank above the rest, then come camera
    // order, sorting order, smaller z and creation order.
    return std::tuple(camera == nullptr, camera ? camera->Order : 0, canvas->SortingOrder,
                      -canvas->Object().Position().z, canvas->CreationOrder());
}

}  // namespace

void EventSystem::SetEnabled(bool isEnabled) {
    // Noted only on the change from off to on, so enabling twice doesn't disown a finger that is
    // already down.
    if (isEnabled && !_isEnabled) _enabledAtReport = Touches::ReportCount();
    _isEnabled = isEnabled;
    if (isEnabled) return;
    EndGesture();
    Select(nullptr);
}

bool EventSystem::LandedSinceEnabled(const Touch& touch) const {
    return touch.LandingReport >= _enabledAtReport;
}

std::vector<Ref<SceneObject>> EventSystem::RaycastAll(Vector2 screenPoint) {
    std::vector<const Canvas*> canvases;
    std::ranges::copy_if(Canvas::All(), std::back_inserter(canvases), &Canvas::IsActiveAndEnabled);
    std::ranges::sort(canvases, std::greater{}, DrawingRank);

    std::vector<Ref<SceneObject>> hits;
    for (const Canvas* canvas : canvases) canvas->Raycast(screenPoint, hits);
    return hits;
}

std::vector<ReachableControl> EventSystem::ReachableControls() const {
    std::vector<ReachableControl> reachable;
    if (!_isEnabled) return reachable;

    const Rect screen = Rect::FromCorners({}, Screen::Size());
    for (const Ref<Selectable>& control : World::FindAll<Selectable>()) {
        SceneObject& object = control->Object();
        const Canvas* canvas = object.GetComponentInParent<Canvas>();
        if (!canvas || !control->IsActiveAndEnabled() || !control->IsInteractable()) continue;

        const Vector3 middle(control->Rectangle().LocalRect().Center(), 0);
        const Vector2 point = canvas->WorldToScreen(object.TransformPoint(middle));
        // Finds the receiver as a press does, so a control whose centre is off the screen or
        // covered by something else is left out.
        if (screen.Contains(point) && FindReceiver<IPointerHandler>(TopmostAt(point)) == &object) {
            reachable.push_back({&object, control->Kind(), point, control->Caption()});
        }
    }
    return reachable;
}

void EventSystem::Select(SceneObject* object) {
    // Pressing the selected object again sends no OnDeselect, which would end an edit in progress.
    if (object == _selected) return;
    Send(std::exchange(_selected, object), &ISelectionHandler::OnDeselect);
}

void EventSystem::Update() {
    if (!_isEnabled) return;
    FollowTouch();
    if (const float notches = Touches::Wheel(); notches != 0) {
        SceneObject* hovered = TopmostAt(Touches::PointerPosition());
        Send(FindReceiver<IWheelHandler>(hovered), &IWheelHandler::OnWheel, notches);
    }
    Send(_selected, &ISelectionHandler::OnUpdateSelected);
}

void EventSystem::FollowTouch() {
    if (Touches::Count() == 0) return EndGesture();

    const Touch touch = Touches::At(0);
    if (touch.Phase == TouchPhase::Canceled) return EndGesture();
    if (touch.Phase == TouchPhase::Began) {
        // A refused finger leaves no receivers set, so its later moves and its lift send nothing.
        if (LandedSinceEnabled(touch)) Press(touch.Position);
        return;
    }

    _pointer.Delta = touch.Position - _pointer.Position;
    _pointer.Position = touch.Position;
    if (_pointer.Delta != Vector2(0)) Drag();
    if (touch.Phase == TouchPhase::Ended) Release();
}

void EventSystem::Press(Vector2 position) {
    EndGesture();
    _pointer = {.Position = position, .PressPosition = position};
    SceneObject* hit = TopmostAt(position);
    // The two can differ: a Toggle inside a ScrollView takes the press while the view takes the
    // drag.
    _pressed = FindReceiver<IPointerHandler>(hit);
    _dragged = FindReceiver<IDragHandler>(hit);
    Select(_pressed);
    Send(_pressed, &IPointerHandler::OnPointerDown, _pointer);
}

void EventSystem::Drag() {
    if (!_dragged) return;
    if (!_isDragging) {
        const float travel = glm::distance(_pointer.Position, _pointer.PressPosition);
        // On a screen 1920 pixels high this is 19.2 pixels. It isn't tested again once dragging,
        // so a finger that comes back to its start goes on dragging.
        if (travel < DragThreshold * Screen::Size().y) return;
        _isDragging = true;
        // Clears _pressed, so the release makes no click and scrolling doesn't work the control
        // under the finger.
        if (_pressed != _dragged) EndPress();
        Send(_dragged, &IDragHandler::OnBeginDrag, _pointer);
    }
    Send(_dragged, &IDragHandler::OnDrag, _pointer);
}

void EventSystem::Release() {
    const Ref<SceneObject> pressed = _pressed;
    // Decided before EndGesture, which clears _pressed and whose handlers may change what lies
    // under the finger.
    const bool isClick =
        pressed && FindReceiver<IPointerHandler>(TopmostAt(_pointer.Position)) == pressed;
    EndGesture();
    if (isClick) Send(pressed, &IPointerHandler::OnPointerClick, _pointer);
}

void EventSystem::EndPress() {
    Send(std::exchange(_pressed, nullptr), &IPointerHandler::OnPointerUp, _pointer);
}

void EventSystem::EndGesture() {
    EndPress();
    const Ref<SceneObject> dragged = std::exchange(_dragged, nullptr);
    // A gesture that never passed the threshold sent no OnBeginDrag, so it gets no OnEndDrag.
    if (std::exchange(_isDragging, false)) Send(dragged, &IDragHandler::OnEndDrag, _pointer);
}

}  // namespace Kovra::Engine
