/*
 * Sets the width of a mask from two players' scores: the left score's share of the total is
 * squeezed towards the middle, then multiplied by the width that `Start` measured.
 */
#include "presentation/gauges/RelativeScoreGaugeUI.h"

#include "engine/core/Fields.h"
#include "engine/ui/canvas/RectTransform.h"
#include "presentation/status/PlayState.h"

namespace Kovra {

void RelativeScoreGaugeUI::Describe(Fields& fields) {
    fields("_zoomUpRate", _zoomUpRate);
    fields("_uiDetailRate", _uiDetailRate);
    fields("_gaugeMaskObject", _gaugeMaskObject);
    fields("_leftSideUserType", _leftSideUserType);
}

void RelativeScoreGaugeUI::Start() {
    _gaugeWidth = RectTransform::Beside(*this).Width();
}

void RelativeScoreGaugeUI::Update() {
    if (!PlayState::Status(PlayerType::Other)) return;
    const PlayerType rightSide =
        _leftSideUserType == PlayerType::I ? PlayerType::Other : PlayerType::I;
    const auto left = static_cast<float>(PlayState::Score(_leftSideUserType));
    const float total = left + static_cast<float>(PlayState::Score(rightSide));
    // The test of the total keeps out a division by zero; the bar then sits at the middle.
    const float share = left != 0 && total != 0 ? left / total : 0.5f;
    _gaugeMaskObject->SetSize(
        {ConvertRelativeToMaskWidt(ConvertDetailRateWorld(share)), _gaugeMaskObject->Height()});
}

float RelativeScoreGaugeUI::ConvertDetailRateWorld(float percent) const {
    const float share = Clamp01(percent);
    if (share <= 1 - _zoomUpRate || share >= _zoomUpRate) return share;
    // With the default rates, a share of 0.75 becomes (0.5 * 0.2 + 1) / 2 = 0.55.
    return ((2 * share - 1) * _uiDetailRate + 1) / 2;
}

}  // namespace Kovra
