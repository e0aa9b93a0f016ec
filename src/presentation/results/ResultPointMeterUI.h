#pragma once

#include "engine/core/Component.h"
#include "engine/core/Curve.h"

namespace Kovra {

/// Counts a gauge up to its target along a curve, by the x scale of its own object; the result
/// sequence may cut the count short. It runs on the menu clock.
class ResultPointMeterUI : public Component {
public:
    bool Skip = false;
    bool IsEnableSkip = true;

    void Describe(Fields& fields) override;

protected:
    void Start() override;
    void Update() override;

    /// The target.
    int _currentPoint = 0;
    /// Where the gauge is full. With 0 it stays empty.
    int _maxPoint = 0;

private:
    void Show(int point);

    /// Seconds for one count.
    float _time = 3;
    Curve _countCurve = Curve::Linear(0, 0, 1, 1);

    int _prePoint = 0;
    int _displayPoint = 0;
    /// The progress of the count, from 0 to 1.
    float _currentFrame = 0;
};

/// The score of a stage against its target score.
class SinglePlayResultScoreMeterUI : public ResultPointMeterUI {
protected:
    void Start() override;
};

/// The score of a versus game against the maximum that the scene gives.
class MultiPlayResultScoreMeterUI : public ResultPointMeterUI {
protected:
    void Start() override;
};

}  // namespace Kovra
