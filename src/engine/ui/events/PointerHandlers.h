#pragma once

#include "engine/core/Math.h"
#include "engine/core/Ref.h"

/// What a component implements to hear from the event system. An event goes to the nearest
/// object, from the one that was hit upwards, with an enabled handler of its kind, and there to
/// every such handler in order.
namespace Kovra::Engine {

/// Positions are screen pixels from the bottom left.
struct PointerEvent {
    Vector2 Position{0};
    Vector2 PressPosition{0};
    /// The movement since the last frame.
    Vector2 Delta{0};
};

class IPointerHandler {
public:
    virtual ~IPointerHandler() = default;
    virtual void OnPointerDown(const PointerEvent&) {}
    /// Follows every `OnPointerDown`: the finger lifted, or the press was taken away.
    virtual void OnPointerUp(const PointerEvent&) {}
    /// The finger lifted over the object on which it landed.
    virtual void OnPointerClick(const PointerEvent&) {}
};

/// A drag takes the press away from any other object, so a list scrolls under its buttons.
class IDragHandler {
public:
    virtual ~IDragHandler() = default;
    virtual void OnBeginDrag(const PointerEvent&) {}
    virtual void OnDrag(const PointerEvent&) {}
    virtual void OnEndDrag(const PointerEvent&) {}
};

class IWheelHandler {
public:
    virtual ~IWheelHandler() = default;
    /// Away from the user is positive.
    virtual void OnWheel(float notches) = 0;
};

/// The object that took the last press is the selected one.
class ISelectionHandler {
public:
    virtual ~ISelectionHandler() = default;
    /// Once a frame while selected.
    virtual void OnUpdateSelected() {}
    virtual void OnDeselect() {}
};

/// Decides whether its object, and all below it, can be hit at a point.
class IRaycastFilter {
public:
    virtual ~IRaycastFilter() = default;
    /// The camera is null on an overlay canvas.
    virtual bool IsRaycastLocationValid(Vector2 screenPoint, const Camera* camera) const = 0;
};

}  // namespace Kovra::Engine
