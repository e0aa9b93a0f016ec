#pragma once

#include "engine/ui/controls/Selectable.h"

namespace Kovra::Engine {

/// Of the toggles below it that name it as their group, at most one is on, and a tap can't turn
/// that one off.
class ToggleGroup : public Component {};

/// A control that each tap turns on or off.
class Toggle : public Selectable {
public:
    /// Active exactly while the toggle is on, or off. Both are optional.
    Ref<SceneObject> OnMark;
    Ref<SceneObject> OffMark;
    Ref<ToggleGroup> Group;
    /// Raised by every change, whether a tap or code made it.
    Event<bool> OnValueChanged;

    void Describe(Fields& fields) override;

    bool IsOn() const { return _isOn; }
    void SetIsOn(bool isOn);

    ControlKind Kind() const override { return ControlKind::Toggle; }
    void OnPointerClick(const PointerEvent& event) override;

protected:
    void Awake() override;

private:
    void ShowMarks() const;

    bool _isOn = false;
};

}  // namespace Kovra::Engine
