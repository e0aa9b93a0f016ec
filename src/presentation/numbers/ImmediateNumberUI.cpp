/*
 * Number displays that differ in how they reach a new value. On each update a number moves from
 * source to target to current, and the digits are redrawn when the current one changes.
 * ImmediateNumberUI::Update fixes that order; the derived classes advance their clock first and
 * then override the two middle steps, to glide along a curve or to count in steps. ChainNumberUI
 * also ends the display when a chain breaks.
 */
#include "presentation/numbers/ImmediateNumberUI.h"

#include "engine/core/Fields.h"
#include "presentation/numbers/Digits.h"
#include "presentation/numbers/OneDigitNumberImageUI.h"
#include "presentation/status/PlayState.h"

namespace Kovra {

void ImmediateNumberUI::Describe(Fields& fields) {
    fields("_digits", _digits);
    fields("_displayDigitZeroCount", _displayDigitZeroCount);
    fields("_isAlignUI", _isAlignUI);
    fields("_padding", _padding);
    fields("_alignmentType", _alignmentType);
    fields.Method("SetSourceNum", this, &ImmediateNumberUI::SetSourceNum);
}

void ImmediateNumberUI::SetNum(int number) {
    SetSourceNum(number);
    // With target and current equal, no counting follows and the number stands at once.
    CurrentNum = TargetNum = number;
    DrawDigits();
}

void ImmediateNumberUI::Update() {
    TargetNumberUpdate();
    if (CurrentNumberUpdate()) DrawDigits();
    AlignDigits();
}

void ImmediateNumberUI::TargetNumberUpdate() {
    if (HasNewTarget()) TargetNum = SourceNum();
}

bool ImmediateNumberUI::CurrentNumberUpdate() {
    // The exchange returns the old number, so this is true only when the number changed.
    return std::exchange(CurrentNum, TargetNum) != TargetNum;
}

bool ImmediateNumberUI::CanUpdateTargetNum() const {
    return std::ranges::all_of(_digits, [](const auto& digit) { return digit->IsFinishUpdate(); });
}

void ImmediateNumberUI::DrawDigits() const {
    // Three digits show 1200 as 999, and a negative number as 0.
    const int number = Digits::Fit(CurrentNum, _digits.size());
    const int highest = Digits::Count(number) - 1;
    for (int place = 0; place < std::ssize(_digits); ++place) {
        // Zeros inside a number show, as in 105, and so do leading ones up to the set place: with
        // a count of 2, 7 becomes 007.
        const bool showsZero = place <= _displayDigitZeroCount || place < highest;
        _digits[place]->DigitNum = place;
        _digits[place]->SetNum(static_cast<float>(Digits::At(number, place)), showsZero, false);
    }
}

void ImmediateNumberUI::AlignDigits() const {
    if (!_isAlignUI || _digits.empty()) return;
    const float pitch = _digits.front()->Width() + _padding;
    // Measured on the source rather than the current number, so the row doesn't shift while the
    // number counts up to it.
    const int highest = Digits::Count(Digits::Fit(SourceNum(), _digits.size())) - 1;
    // The alignments are numbered by how many halves of the row lie right of the origin.
    float x = pitch * static_cast<float>(highest * static_cast<int>(_alignmentType)) / 2;
    // The ones come first and lie furthest right. With three figures, a pitch of 10 and an
    // alignment of 1, they stand at 10, 0 and -10.
    for (const auto& digit : _digits) {
        digit->Object().LocalPosition = {x, 0, 0};
        x -= pitch;
    }
}

void LerpNumberUI::Describe(Fields& fields) {
    ImmediateNumberUI::Describe(fields);
    fields("_countCurve", _countCurve);
    fields("_time", _time);
}

void LerpNumberUI::Update() {
    _elapsedTime += PlayState::DeltaTime();
    ImmediateNumberUI::Update();
}

void LerpNumberUI::TargetNumberUpdate() {
    if (!HasNewTarget()) return;
    // Starts from the number now showing, so a new target in mid-count causes no jump.
    PrevNum = static_cast<float>(CurrentNum);
    TargetNum = SourceNum();
    _elapsedTime = 0;
}

bool LerpNumberUI::CurrentNumberUpdate() {
    if (CurrentNum == TargetNum) return false;
    // Lands exactly on the target whatever the curve ends on, and keeps a time of zero out of the
    // division below.
    if (_elapsedTime >= _time) {
        CurrentNum = TargetNum;
    } else {
        const float progress = _countCurve.Evaluate(_elapsedTime / _time);
        // The cast drops the fraction: from 0 to 10 at a progress of 0.55 shows 5.
        CurrentNum = static_cast<int>(Lerp(PrevNum, static_cast<float>(TargetNum), progress));
    }
    return true;
}

void NumberAnimationUI::Describe(Fields& fields) {
    ImmediateNumberUI::Describe(fields);
    fields("_notSkipTime", _notSkipTime);
    fields("_increaseNum", _increaseNum);
}

void NumberAnimationUI::Update() {
    _elapsedTime += PlayState::DeltaTime();
    ImmediateNumberUI::Update();
}

bool NumberAnimationUI::CanUpdateTargetNum() const {
    return _elapsedTime > _notSkipTime && ImmediateNumberUI::CanUpdateTargetNum();
}

void NumberAnimationUI::TargetNumberUpdate() {
    if (!HasNewTarget()) return;
    TargetNum = StepTowards(TargetNum, SourceNum());
    // Restarts the wait in CanUpdateTargetNum, which holds until _notSkipTime has passed and the
    // digits have finished.
    _elapsedTime = 0;
}

bool NumberAnimationUI::CurrentNumberUpdate() {
    if (CurrentNum == TargetNum) return false;
    CurrentNum = StepTowards(CurrentNum, TargetNum);
    return true;
}

// The last step is a short one, or the number would swing round a goal between two steps for ever.
int NumberAnimationUI::StepTowards(int from, int to) const {
    // At least 1, or an increase below one would never get anywhere.
    const int step = std::max(static_cast<int>(_increaseNum), 1);
    // With a step of 5, 12 goes to 17 on the way to 20, but straight to 14 if that is the goal.
    return from + std::clamp(to - from, -step, step);
}

void ChainNumberUI::Describe(Fields& fields) {
    NumberAnimationUI::Describe(fields);
    fields("_userType", _userType);
}

void ChainNumberUI::Update() {
    _prevChainCount = std::exchange(_currentChainCount, PlayState::ChainCount(_userType));
    // True only in the update in which the count falls to zero, so the finish animation is
    // triggered once for each chain.
    if (_currentChainCount == 0 && _prevChainCount != 0) {
        for (const auto& digit : _digits) {
            if (const auto* animated = dynamic_cast<OneDigitNumberAnmationUI*>(digit.Get())) {
                animated->SetTrigger(FINISH_ANIMATION_TRIGGER);
            }
        }
        // Both are reset together, so the number doesn't step down to zero, and the update below
        // redraws the digits only if the target moves again.
        TargetNum = CurrentNum = 0;
    }
    NumberAnimationUI::Update();
}

}  // namespace Kovra
