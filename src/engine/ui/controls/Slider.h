#pragma once

#include "engine/ui/controls/Selectable.h"

namespace Kovra::Engine {

/// A number chosen by touching or dragging along a horizontal track.
class Slider : public Selectable, public IDragHandler {
public:
    float MinValue = 0;
    float MaxValue = 1;
    bool WholeNumbers = false;
    /// The value moves the right anchor of the fill, and both anchors of the handle, across their
    /// parents. The handle's parent is the track on which the finger is measured.
    Ref<RectTransform> FillRect;
    Ref<RectTransform> HandleRect;
    /// Raised by every change, whether a touch or code made it.
    Event<float> OnValueChanged;

    void Describe(Fields& fields) override;

    float Value() const { return _value; }
    /// Clamped to the range.
    void SetValue(float value);
    /// From 0 at the minimum to 1 at the maximum.
    float NormalizedValue() const { return InverseLerp(MinValue, MaxValue, _value); }
    void SetNormalizedValue(float rate) { SetValue(Lerp(MinValue, MaxValue, rate)); }

    ControlKind Kind() const override { return ControlKind::Slider; }
    std::string Caption() const override;
    void OnPointerDown(const PointerEvent& event) override;
    void OnPointerUp(const PointerEvent& event) override;
    void OnDrag(const PointerEvent& event) override;

protected:
    void LateUpdate() override;

private:
    float _value = 0;
};

}  // namespace Kovra::Engine
