#pragma once

#include "engine/core/Component.h"

namespace Kovra {

/// A gauge of stacked bars, for a value that can exceed one: the bar that is being filled lies on
/// the full one before it.
class RepetitionRateGaugeUI : public Component {
public:
    void Describe(Fields& fields) override;

    /// A negative rate changes nothing.
    void UpdateGauge(float rate);
    /// The bar that fills after `gaugeIndex` full ones, or the one behind it. May be null.
    Ref<SceneObject> GetGauge(int gaugeIndex, bool isFront) const;
    void SetVisibleGauge(int index);
    static void UpdateGaugeSize(SceneObject* gauge, Vector3 maxScale, float rate);

    /// The number of full bars and the fraction of the next.
    float Rate = -1;

protected:
    void Start() override;
    void Update() override { UpdateGauge(Rate); }

private:
    std::vector<Ref<SceneObject>> _gaugeList;
    Ref<SceneObject> _foregroundGauge;
    Ref<SceneObject> _backgroundGauge;
    Vector3 _gaugeMaxScale{1};
};

}  // namespace Kovra
