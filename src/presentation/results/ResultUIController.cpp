/*
 * Plays a result screen as a list of timed steps. `AnimationStart` reveals the first group, and
 * `Update` adds up time on the caller's clock and reveals the next group when the wait is over or
 * the screen is touched. The index runs one past the last step, and the following `Update` finds
 * no step there and sets `IsEnd`.
 */
#include "presentation/results/ResultUIController.h"

#include "board/input/InputManager.h"
#include "engine/core/Fields.h"
#include "foundation/clocks/Timer.h"
#include "presentation/numbers/NumberTextUI.h"
#include "presentation/results/ResultPointMeterUI.h"

namespace Kovra {

void ResultUIController::UITemplates::Describe(Fields& fields) {
    fields("WaitTime", WaitTime);
    fields("UiTemplateList", UiTemplateList);
    fields("IsEnableSkip", IsEnableSkip);
}

void ResultUIController::Describe(Fields& fields) {
    fields("IsAutoStart", IsAutoStart);
    fields("_uiTemplatesList", _uiTemplatesList);
}

// The clock is kept as a plain pointer and read in each running `Update`. An empty list is
// allowed: nothing is revealed, and the first `Update` ends the sequence.
void ResultUIController::AnimationStart(const Timer& timer) {
    IsEnd = false;
    _timer = &timer;
    _currentPlayTemplatesIndex = 0;
    SetStartPlay(0);
}

// The signed size lets a negative index and one past the end both give null.
const ResultUIController::UITemplates* ResultUIController::GetUITemplates(int index) const {
    return index >= 0 && index < std::ssize(_uiTemplatesList) ? &_uiTemplatesList[index] : nullptr;
}

void ResultUIController::SetStartPlay(int index) {
    const UITemplates* step = GetUITemplates(index);
    if (!step) return;
    CurrentTime = 0;
    for (const Ref<SceneObject>& object : step->UiTemplateList) {
        if (!object) continue;
        if (const auto text = object->GetComponent<NumberTextUI>()) {
            // The settings are written before the object is activated below, so a widget hidden
            // until now has them when it starts. Only texts take the step's wait as their length;
            // a meter keeps its own time.
            text->AnimationTime = step->WaitTime;
            text->IsEnableSkip = step->IsEnableSkip;
        }
        if (const auto meter = object->GetComponent<ResultPointMeterUI>())
            meter->IsEnableSkip = step->IsEnableSkip;
        object->SetActive(true);
    }
}

// Only raises the request. Each widget decides by its own `IsEnableSkip` whether to jump.
void ResultUIController::TrySkip(int index) {
    const UITemplates* step = GetUITemplates(index);
    if (!step) return;
    for (const Ref<SceneObject>& object : step->UiTemplateList) {
        if (!object) continue;
        if (const auto text = object->GetComponent<NumberTextUI>()) text->Skip = true;
        if (const auto meter = object->GetComponent<ResultPointMeterUI>()) meter->Skip = true;
    }
}

void ResultUIController::Update() {
    // The index is -1 until `AnimationStart` has run, and until then there is no clock to read.
    if (_currentPlayTemplatesIndex == -1 || IsEnd) return;
    const UITemplates* step = GetUITemplates(_currentPlayTemplatesIndex);
    IsEnd = step == nullptr;
    if (IsEnd) return;

    CurrentTime += _timer->DeltaTime();
    const bool isTouched = InputManager::Instance()->IsTouchDown(0);
    // Must come before the index moves on, so that the skip reaches the group being left. The
    // touch starts the next step even where `IsEnableSkip` is false.
    if (isTouched) TrySkip(_currentPlayTemplatesIndex);
    // At most one step starts per frame, and time left over is dropped: with a wait of 0.5 and
    // frames of 0.2, the step ends at 0.6 and the next begins at 0.
    if (isTouched || CurrentTime >= step->WaitTime) SetStartPlay(++_currentPlayTemplatesIndex);
}

}  // namespace Kovra
