#pragma once

#include "engine/core/Component.h"

namespace Kovra {

/// A horizontal bar with two markers, all placed as fractions of `Range` across the gauge's own
/// rectangle. The three parts are optional, and are anchored at its left end. A value beyond
/// either end of the range stops at that end, so that nothing leaves the gauge.
class RateGaugeUI : public Component {
public:
    void Describe(Fields& fields) override;

    /// Applies the four values, as every update does.
    void SetRateGageSign();
    void SetPosition(RectTransform* rectTransform, float rate, float offSet) const;

    Ref<RectTransform> StartPointRectTransform() const { return _startPointRectTransform; }
    Ref<RectTransform> EndPointRectTransform() const { return _endPointRectTransform; }
    Ref<RectTransform> FrontRectTransform() const { return _frontRectTransform; }

    /// The two markers, the bar, and the value of the full width.
    float Begin = 1;
    float End = 9;
    float Current = 5;
    float Range = 10;

protected:
    void Update() override { SetRateGageSign(); }

private:
    float RateOf(float value) const { return Range > 0 ? Clamp01(value / Range) : 0; }

    Ref<RectTransform> _startPointRectTransform;
    Ref<RectTransform> _endPointRectTransform;
    Ref<RectTransform> _frontRectTransform;
};

}  // namespace Kovra
