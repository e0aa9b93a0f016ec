/*
 * Drives a gauge whose fill is the x scale of its object. The subclasses set the target from the
 * result record on `Start`, and `Update` then moves the shown value from `_prePoint` to
 * `_currentPoint` along the curve.
 */
#include "presentation/results/ResultPointMeterUI.h"

#include <algorithm>

#include "board/records/ResultData.h"
#include "engine/core/Fields.h"
#include "foundation/application/Main.h"
#include "foundation/scenes/MenuScene.h"
#include "menus/core/MenuDataManager.h"
#include "presentation/results/CurrentResult.h"

namespace Kovra {

namespace {

float MenuStep() {
    return Main::Instance()->CurrentMenuScene()->MenuDataManager->MenuData()->Timer.DeltaTime();
}

}  // namespace

void ResultPointMeterUI::Describe(Fields& fields) {
    fields("_isEnableSkip", IsEnableSkip);
    fields("_time", _time);
    fields("_countCurve", _countCurve);
    fields("_currentPoint", _currentPoint);
    fields("_maxPoint", _maxPoint);
}

void ResultPointMeterUI::Start() {
    Show(0);
}

void ResultPointMeterUI::Update() {
    // Once the target is reached, the progress is reset and the target becomes the next starting
    // point, so a target raised later counts on from here.
    if (_displayPoint >= _currentPoint) {
        _currentFrame = 0;
        _prePoint = _currentPoint;
        return;
    }

    // The exchange uses up the permission, so a skip works once until `IsEnableSkip` is set again,
    // although `Skip` stays true.
    const bool isSkipped = Skip && std::exchange(IsEnableSkip, false);
    // Ending here lands exactly on the target whatever the curve gives at its end. It also keeps a
    // `_time` of 0 from reaching the division below.
    if (isSkipped || _currentFrame >= 1 || _time <= 0) return Show(_currentPoint);

    const float counted =
        static_cast<float>(_currentPoint - _prePoint) * _countCurve.Evaluate(_currentFrame);
    // The minimum holds back a curve that overshoots. Halfway along a linear curve from 0 to 800,
    // this shows 400.
    Show(std::min(static_cast<int>(counted + static_cast<float>(_prePoint)), _currentPoint));
    _currentFrame += MenuStep() / _time;
}

void ResultPointMeterUI::Show(int point) {
    _displayPoint = point;
    const float rate =
        _maxPoint > 0 ? static_cast<float>(point) / static_cast<float>(_maxPoint) : 0;
    Object().LocalScale = {rate, 1, 1};
}

void SinglePlayResultScoreMeterUI::Start() {
    ResultPointMeterUI::Start();
    const BaseResultData& result = CurrentResult::OfMenu();
    _maxPoint = result.DesiredScore;
    // The cap keeps the scale at 1 or less: a score of 1200 against a desired 1000 counts to 1000,
    // a full gauge.
    _currentPoint = std::min(result.SumScore, _maxPoint);
}

void MultiPlayResultScoreMeterUI::Start() {
    ResultPointMeterUI::Start();
    _currentPoint = std::min(CurrentResult::OfMenu().SumScore, _maxPoint);
}

}  // namespace Kovra
