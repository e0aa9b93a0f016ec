#pragma once

#include "engine/core/Component.h"
#include "foundation/application/PlayerType.h"

namespace Kovra {

/// The tug of war of a two-sided game: one side's share of the two scores. The bar stays near the
/// middle unless a side has nearly all the points.
class RelativeScoreGaugeUI : public Component {
public:
    void Describe(Fields& fields) override;

    float ZoomUpRate() const { return _zoomUpRate; }
    float UIDetailRate() const { return _uiDetailRate; }

    /// The part of the bar that stands for a share.
    float ConvertDetailRateWorld(float percent) const;
    float ConvertRelativeToMaskWidt(float percent) const { return _gaugeWidth * percent; }

protected:
    void Start() override;
    void Update() override;

private:
    /// A share from this on, for either side, is shown as it is.
    float _zoomUpRate = 0.99f;
    /// The part of the bar that all other shares are drawn in.
    float _uiDetailRate = 0.2f;
    Ref<RectTransform> _gaugeMaskObject;
    PlayerType _leftSideUserType = PlayerType::Unknown;
    float _gaugeWidth = 0;
};

}  // namespace Kovra
