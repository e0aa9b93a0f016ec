/*
 * Holds an on/off state, shows it through two optional marks and, when switched on, switches off
 * the others of its group.
 */
#include "engine/ui/controls/Toggle.h"

#include "engine/core/Fields.h"

namespace Kovra::Engine {

void Toggle::Describe(Fields& fields) {
    Selectable::Describe(fields);
    fields("isOn", _isOn);
    fields("onMark", OnMark);
    fields("offMark", OffMark);
    fields("group", Group);
    fields("onValueChanged", OnValueChanged);
    fields.Method("SetIsOn", this, &Toggle::SetIsOn);
}

void Toggle::Awake() {
    ShowMarks();
}

void Toggle::SetIsOn(bool isOn) {
    if (isOn == _isOn) return;
    _isOn = isOn;
    ShowMarks();
    if (isOn && Group) {
        for (const Ref<Toggle>& other : Group->Object().GetComponentsInChildren<Toggle>(true)) {
            // These calls pass false, so they don't loop over the group again. The others raise
            // their events before this toggle does.
            if (other != this && other->Group == Group) other->SetIsOn(false);
        }
    }
    OnValueChanged.Invoke(isOn);
}

void Toggle::OnPointerClick(const PointerEvent&) {
    // Bars taps alone: code can still turn off a group's active toggle.
    if (!IsInteractable() || (_isOn && Group)) return;
    PlaySound();
    SetIsOn(!_isOn);
}

void Toggle::ShowMarks() const {
    if (OnMark) OnMark->SetActive(_isOn);
    if (OffMark) OffMark->SetActive(!_isOn);
}

}  // namespace Kovra::Engine
