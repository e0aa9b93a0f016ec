/*
 * Turns four plain values into the width of a bar and the positions of two markers. All are
 * measured against the gauge's current width, so a resized gauge is right again after the next
 * update.
 */
#include "presentation/gauges/RateGaugeUI.h"

#include "engine/core/Fields.h"
#include "engine/ui/canvas/RectTransform.h"

namespace Kovra {

void RateGaugeUI::Describe(Fields& fields) {
    fields("_startPointRectTransform", _startPointRectTransform);
    fields("_endPointRectTransform", _endPointRectTransform);
    fields("_frontRectTransform", _frontRectTransform);
    fields("Begin", Begin);
    fields("End", End);
    fields("Current", Current);
    fields("Range", Range);
}

void RateGaugeUI::SetRateGageSign() {
    SetPosition(_startPointRectTransform, RateOf(Begin), 0);
    SetPosition(_endPointRectTransform, RateOf(End), 0);
    if (!_frontRectTransform) return;
    // With a width of 200 and a range of 10, a value of 5 gives 100 and a value of 12 gives 200.
    const float width = RectTransform::Beside(*this).Width() * RateOf(Current);
    _frontRectTransform->SetSize({width, _frontRectTransform->Height()});
}

void RateGaugeUI::SetPosition(RectTransform* rectTransform, float rate, float) const {
    if (!rectTransform) return;
    rectTransform->Object().LocalPosition.x = RectTransform::Beside(*this).Width() * rate;
}

}  // namespace Kovra
