/*
 * Counts by recomputing the shown value on each frame from the start, the target and the progress
 * along the curve. `Update` advances the progress by the frame's share of `AnimationTime`, and
 * `IsCounting` turns false once the shown value reaches the target. `GetDisplayString` then
 * formats the value as a clock or as a grouped number.
 */
#include "presentation/numbers/NumberTextUI.h"

#include "engine/core/Fields.h"
#include "engine/ui/graphics/Text.h"
#include "foundation/application/Main.h"
#include "foundation/scenes/MenuScene.h"
#include "menus/core/MenuDataManager.h"
#include "presentation/numbers/Digits.h"
#include "presentation/status/PlayState.h"

namespace Kovra {
namespace {

// A menu scene without data gives 0, which holds a running count where it is.
float SceneDeltaTime() {
    const Ref<MenuScene> menu = Main::Instance()->CurrentMenuScene();
    if (!menu) return PlayState::DeltaTime();
    const BaseMenuData* data = menu->MenuDataManager ? menu->MenuDataManager->MenuData() : nullptr;
    return data ? data->Timer.DeltaTime() : 0;
}

}  // namespace

void NumberTextUI::Describe(Fields& fields) {
    fields("_text", _text);
    fields("_isEnableSkip", IsEnableSkip);
    fields("_displayComma", _displayComma);
    fields("_interval", _interval);
    fields("_isDecimal", _isDecimal);
    fields("_isTimeClock", _isTimeClock);
    fields("_decimalPlace", _decimalPlace);
    fields("_time", AnimationTime);
    fields("_countCurve", _countCurve);
    fields("_seRequest", _seRequest);
    fields("_currentPoint", _currentPoint);
}

void NumberTextUI::Update() {
    if (!IsCounting()) {
        // At rest the value reached becomes the start of the next count: after 100, a target of
        // 250 counts from 100.
        _currentFrame = 0;
        _prePoint = _currentPoint;
        return;
    }
    // Full progress also skips the division by `AnimationTime` below, which may be 0.
    if ((Skip && IsEnableSkip) || AnimationTime <= 0) _currentFrame = 1;
    if (_seRequest) SoundManager::Instance()->PlaySE(*_seRequest);

    // At the end the curve is left out, so the count lands on its target even if the curve ends
    // elsewhere.
    const double progress = _currentFrame >= 1 ? 1 : _countCurve.Evaluate(_currentFrame);
    const double counted = (_currentPoint - _prePoint) * progress + _prePoint;
    // Halfway from 100 to 250 this gives 175. The clamp stops a curve that overshoots from passing
    // the target.
    _displayPoint = static_cast<int>(std::clamp<double>(counted, 0, _currentPoint));
    _text->Value = GetDisplayString();
    if (_currentFrame < 1) _currentFrame += SceneDeltaTime() / AnimationTime;
}

std::string NumberTextUI::GetDisplayString() const {
    return _isTimeClock ? Digits::ClockText(_displayPoint) : CreateString();
}

std::string NumberTextUI::CreateString() const {
    const int places = _isDecimal ? std::max(_decimalPlace, 0) : 0;
    // Zeros on the left leave at least one figure before the point: with two places 5 becomes
    // "005" and then "0.05".
    const std::string figures = fmt::format("{:0{}}", _displayPoint, places + 1);
    const std::size_t point = figures.size() - places;
    const std::string whole =
        Digits::Grouped(figures.substr(0, point), _displayComma ? _interval : 0);
    return places > 0 ? whole + "." + figures.substr(point) : whole;
}

}  // namespace Kovra
