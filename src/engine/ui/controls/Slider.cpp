/*
 * Turns the finger's place along the track into a value, and the value into anchors. Touch and
 * drag both go through OnDrag to SetValue, which rounds, clamps and raises the event. LateUpdate
 * places the fill and the handle from the stored value.
 */
#include "engine/ui/controls/Slider.h"

#include "engine/core/Fields.h"
#include "engine/ui/canvas/Canvas.h"
#include "engine/ui/canvas/RectTransform.h"

namespace Kovra::Engine {

void Slider::Describe(Fields& fields) {
    Selectable::Describe(fields);
    fields("minValue", MinValue);
    fields("maxValue", MaxValue);
    fields("wholeNumbers", WholeNumbers);
    fields("value", _value);
    fields("fillRect", FillRect);
    fields("handleRect", HandleRect);
    fields("onValueChanged", OnValueChanged);
    fields.Method("SetValue", this, &Slider::SetValue);
}

void Slider::SetValue(float value) {
    if (WholeNumbers) value = std::round(value);
    // Clamped after rounding, so the result stays in range: with a maximum of 2.5, 2.7 rounds to 3
    // and ends at 2.5. If the limits are reversed, the minimum wins.
    value = std::max(MinValue, std::min(value, MaxValue));
    if (value == _value) return;
    _value = value;
    OnValueChanged.Invoke(value);
}

std::string Slider::Caption() const {
    return fmt::format("{}", _value);
}

void Slider::OnPointerDown(const PointerEvent& event) {
    Selectable::OnPointerDown(event);
    // The value jumps to the finger on touch, without waiting for a drag to start.
    OnDrag(event);
}

void Slider::OnPointerUp(const PointerEvent& event) {
    Selectable::OnPointerUp(event);
    if (IsInteractable()) PlaySound();
}

void Slider::OnDrag(const PointerEvent& event) {
    if (!IsInteractable()) return;
    const RectTransform* track =
        HandleRect ? RectTransform::Of(*HandleRect->Object().Parent()) : nullptr;
    if (!track) track = &Rectangle();
    const Rect area = track->LocalRect();
    const Vector2 finger = Canvas::ScreenToLocal(track->Object(), event.Position);
    // On a track from -100 to 100, a finger at 50 gives 0.75, which is 7.5 in a range of 0 to 10.
    SetNormalizedValue(InverseLerp(area.Min().x, area.Max().x, finger.x));
}

void Slider::LateUpdate() {
    Selectable::LateUpdate();
    const float rate = NormalizedValue();
    if (FillRect) FillRect->AnchorMax.x = rate;
    if (HandleRect) HandleRect->AnchorMin.x = HandleRect->AnchorMax.x = rate;
}

}  // namespace Kovra::Engine
