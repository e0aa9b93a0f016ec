/*
 * Turns a number into digit sprites and animation triggers by comparing it with the number of the
 * pass before. A pass of `UIUpdate` clamps the number, picks a step, switches layouts, gathers
 * their animators, fires triggers and draws sprites, then stores the number and its digits as the
 * previous ones. The order matters, since the early steps read the layouts and animators that the
 * last pass left. `Start` makes the first pass with `_isUpdate` still false, so that it runs to
 * the end.
 */
#include "presentation/numbers/NumberImageUI.h"

#include "engine/animation/Animator.h"
#include "engine/core/Fields.h"
#include "engine/render/assets/Sprite.h"

namespace Kovra {
namespace {

// A missing layout counts as having no digits, which is the case for the dying one until the count
// first changes. A layout with too few children is used only for the places it has.
int DigitsIn(const SceneObject* layout, int digitCount) {
    return layout ? std::min(digitCount, layout->ChildCount()) : 0;
}

void CollectAnimators(std::vector<Ref<Animator>>& animators, const SceneObject* layout,
                      int digitCount) {
    animators.clear();
    for (int place = 0; place < DigitsIn(layout, digitCount); ++place) {
        // Pushed even when null, so that index i remains place i; `Fire` passes over the gaps.
        animators.push_back(layout->Child(place)->GetComponent<Animator>());
    }
}

void Fire(const Ref<Animator>& animator, std::string_view trigger) {
    if (animator) animator->SetTrigger(trigger);
}

}  // namespace

void NumberImageUI::Describe(Fields& fields) {
    fields("_countPositions", _countPositions);
    fields("_numberImages", _numberImages);
}

void NumberImageUI::Start() {
    // One empty entry switches off the whole number, because later steps use the layouts without a
    // null check.
    if (std::ranges::any_of(_countPositions, std::logical_not{})) {
        Object().SetActive(false);
        SetEnabled(false);
        return;
    }
    _currentDigitValue.resize(_countPositions.size());
    _preDigitValue.resize(_countPositions.size());

    // With the stop still at 0 this pass shows 0, so that the real number arrives as a change.
    UIUpdate();
    _isUpdate = true;
    _preDigitCount = _currentDigitCount;
    _countStopNumber = Digits::Largest(_countPositions.size());
}

void NumberImageUI::UIUpdate() {
    if (_countPositions.empty()) return;
    // The upper bound keeps the digit count within the layouts, which `LayoutOf` indexes
    // unchecked.
    _currentNumber = std::clamp(_currentNumber, 0, _countStopNumber);
    _currentDigitCount = Digits::Count(_currentNumber);

    UpdateStep();
    UpdateIsChanging();
    if (_isUpdate && _step == Step::unactive) return;

    ShowLayouts();
    UpdateTimeCountPosition();
    UpdateAnimatorList();
    UpdateDigits();
    UpdateNumberImageOfTemplates();
    _preDigitValue = _currentDigitValue;
    _preNumber = _currentNumber;
}

// `_currentTimeCountPosition` still holds the last pass's layout here, and that reveals a new
// count. From 9 to 10 it is the layout for one digit while the number now needs the one for two,
// so the step is double and `_preDigitCount` becomes 1. From 41 to 42 both are the same, and the
// step is single.
void NumberImageUI::UpdateStep() {
    if (!_currentTimeCountPosition) return;
    if (_currentNumber == _preNumber) {
        _step = Step::unactive;
    } else if (_currentTimeCountPosition == LayoutOf(_currentDigitCount)) {
        _step = Step::singlePositionChange;
    } else {
        _step = Step::doublePositionChange;
        _isDiedChanging = true;
        // What dies is the layout in use, even while an earlier one is still dying.
        _preDigitCount = Digits::Count(_preNumber);
    }
}

// Ends a death once the animator of the ones has played its state through; it speaks for the whole
// layout, and without it the death ends at once. The pass that starts a death skips the check, as
// the animators listed are still those of the pass before.
void NumberImageUI::UpdateIsChanging() {
    if (!_isDiedChanging || _step == Step::doublePositionChange) return;
    const Ref<Animator> dying = _preTimerAnimators.empty() ? nullptr : _preTimerAnimators.front();
    if (dying && dying->CurrentState().NormalizedTime < 1) return;
    _isDiedChanging = false;
    _preDigitCount = _currentDigitCount;
}

void NumberImageUI::ShowLayouts() const {
    for (int count = 1; count <= std::ssize(_countPositions); ++count) {
        LayoutOf(count)->SetActive(count == _currentDigitCount ||
                                   (_isDiedChanging && count == _preDigitCount));
    }
}

void NumberImageUI::UpdateTimeCountPosition() {
    _currentTimeCountPosition = LayoutOf(_currentDigitCount);
    // Outside a double change the old layout is kept, so that the animators of a running death can
    // still be found.
    if (_step == Step::doublePositionChange) _preTimeCountPosition = LayoutOf(_preDigitCount);
}

void NumberImageUI::UpdateAnimatorList() {
    CollectAnimators(_currentTimerAnimators, _currentTimeCountPosition, _currentDigitCount);
    CollectAnimators(_preTimerAnimators, _preTimeCountPosition, _preDigitCount);
}

void NumberImageUI::UpdateDigits() {
    for (int place = 0; place < std::ssize(_currentDigitValue); ++place) {
        _currentDigitValue[place] = Digits::At(_currentNumber, place);
    }
    if (_step == Step::doublePositionChange) {
        for (const auto& animator : _currentTimerAnimators) Fire(animator, TRIGGER_SPAWN);
        for (const auto& animator : _preTimerAnimators) Fire(animator, TRIGGER_DEATH);
    } else if (_step == Step::singlePositionChange) {
        for (int place = 0; place < std::ssize(_currentTimerAnimators); ++place) {
            // From 41 to 42 only place 0 turns over, as the 4 is equal in both arrays.
            if (_currentDigitValue[place] == _preDigitValue[place]) continue;
            Fire(_currentTimerAnimators[place], TRIGGER_SWITCH);
        }
    }
}

void NumberImageUI::UpdateNumberImageOfTemplates() {
    for (int place = 0; place < DigitsIn(_currentTimeCountPosition, _currentDigitCount); ++place) {
        Digits::ShowChange(*_currentTimeCountPosition->Child(place), _numberImages,
                           _preDigitValue[place], _currentDigitValue[place]);
    }
    // In the pass that starts a change `_preDigitValue` still holds the old number, so from 9 to
    // 10 the dying layout draws the 9.
    if (!_isDiedChanging) return;
    for (int place = 0; place < DigitsIn(_preTimeCountPosition, _preDigitCount); ++place) {
        Digits::Show(*_preTimeCountPosition->Child(place), _numberImages, _preDigitValue[place]);
    }
}

}  // namespace Kovra
