/*
 * Splits a rate into a whole number, which picks the bars to show, and a fraction, which sets the
 * x scale of the front one. `Start` has to read the full scale from the first bar before an update
 * shrinks it.
 */
#include "presentation/gauges/RepetitionRateGaugeUI.h"

#include "engine/core/Fields.h"

namespace Kovra {

void RepetitionRateGaugeUI::Describe(Fields& fields) {
    fields("_gaugeList", _gaugeList);
    fields("Rate", Rate);
}

void RepetitionRateGaugeUI::Start() {
    if (_gaugeList.empty()) return Object().SetActive(false);
    _gaugeMaxScale = _gaugeList.front()->LocalScale;
}

void RepetitionRateGaugeUI::UpdateGauge(float rate) {
    if (rate < 0) return;
    const int index = static_cast<int>(rate);
    SetVisibleGauge(index);
    // A rate of 2.25 puts bar 2 at a quarter of its full width, over bar 1 at full width.
    UpdateGaugeSize(_foregroundGauge, _gaugeMaxScale, rate - static_cast<float>(index));
    UpdateGaugeSize(_backgroundGauge, _gaugeMaxScale, 1);
}

Ref<SceneObject> RepetitionRateGaugeUI::GetGauge(int gaugeIndex, bool isFront) const {
    // Of three bars, index 5 gives bar 2 in front and bar 1 behind. Index 0 has none behind, and
    // an empty list gives null for both.
    const int index =
        std::min(gaugeIndex, static_cast<int>(_gaugeList.size()) - 1) - (isFront ? 0 : 1);
    return index < 0 ? nullptr : _gaugeList[index];
}

void RepetitionRateGaugeUI::SetVisibleGauge(int index) {
    _foregroundGauge = GetGauge(index, true);
    _backgroundGauge = GetGauge(index, false);
    if (_foregroundGauge) _foregroundGauge->SetActive(true);
    if (!_backgroundGauge) return;
    for (const auto& gauge : _gaugeList)
        gauge->SetActive(gauge == _foregroundGauge || gauge == _backgroundGauge);
}

void RepetitionRateGaugeUI::UpdateGaugeSize(SceneObject* gauge, Vector3 maxScale, float rate) {
    if (gauge) gauge->LocalScale = {maxScale.x * rate, maxScale.y, maxScale.z};
}

}  // namespace Kovra
