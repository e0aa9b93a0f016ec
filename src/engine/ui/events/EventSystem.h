#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/Event.h"
#include "engine/core/Service.h"
#include "engine/ui/events/PointerHandlers.h"

namespace Kovra::Engine {

struct Touch;

enum class ControlKind { Button, Toggle, Slider, Dropdown, Option, Input };

/// A control that a tap at `Position`, its centre in screen pixels from the bottom left, works.
struct ReachableControl {
    Ref<SceneObject> Object;
    ControlKind Kind = ControlKind::Button;
    Vector2 Position{0};
    std::string Caption;
};

/// Turns touch 0, the wheel and the selection into calls of the handlers in `PointerHandlers.h`.
class EventSystem : public Service<EventSystem> {
public:
    /// A control was worked and asks for its sound, by resource path. Whoever is in charge of the
    /// effects' volume plays it.
    Event<std::string> SoundRequested;

    bool IsEnabled() const { return _isEnabled; }
    /// Switching off ends a press without a click, and clears the selection.
    void SetEnabled(bool isEnabled);
    /// False for a finger that landed before input was last switched on: it was meant for the
    /// screen that was there then, so until it lifts it works nothing on the one that came since.
    bool LandedSinceEnabled(const Touch& touch) const;

    /// The objects that stop a touch at a screen point, topmost first.
    static std::vector<Ref<SceneObject>> RaycastAll(Vector2 screenPoint);
    /// In scene order; none while switched off.
    std::vector<ReachableControl> ReachableControls() const;

    Ref<SceneObject> Selected() const { return _selected; }
    void Select(SceneObject* object);

    /// The frame's step, after the touches have been read.
    void Update();

private:
    void FollowTouch();
    void Press(Vector2 position);
    void Drag();
    void Release();
    void EndPress();
    void EndGesture();

    bool _isEnabled = true;
    std::uint64_t _enabledAtReport = 0;
    PointerEvent _pointer;
    Ref<SceneObject> _pressed;
    Ref<SceneObject> _dragged;
    bool _isDragging = false;
    Ref<SceneObject> _selected;
};

}  // namespace Kovra::Engine
