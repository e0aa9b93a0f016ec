/*
 * Draws scores with digit sprites in two ways. `AnimationScoreUI` raises its number by one per
 * roll and triggers an animation on the digits that change. `NumberSpriteUI` interpolates along a
 * curve and redraws its digits, with subclasses supplying the target. Both index their digits from
 * the ones up, cap the target by the number of digits, and do not count down when the target
 * falls.
 */
#include "presentation/scores/SpriteScores.h"

#include "engine/animation/Animator.h"
#include "engine/core/Fields.h"
#include "engine/render/assets/Sprite.h"
#include "presentation/status/PlayState.h"

namespace Kovra {

void AnimationScoreUI::Describe(Fields& fields) {
    fields("_referenceUser", _referenceUser);
    fields("_digitValueNumberTemplates", _digitValueNumberTemplates);
    fields("_numberImages", _numberImages);
}

void AnimationScoreUI::Start() {
    const auto& digits = _digitValueNumberTemplates;
    // An empty list or a missing digit switches the whole display off, because `Update` and
    // `RollTo` use the digits and their animators without further checks.
    if (digits.empty() || std::ranges::any_of(digits, std::logical_not{})) {
        Object().SetActive(false);
        SetEnabled(false);
        return;
    }
    _counterStopScore = Digits::Largest(digits.size());
    _digitValue.resize(digits.size());
    for (const auto& digit : digits) _scoreAnimatiors.push_back(digit->GetComponent<Animator>());
    digits.front()->SetActive(true);
    Digits::ShowChange(*digits.front(), _numberImages, 0, 0);
}

void AnimationScoreUI::Update() {
    _currentScore = std::min(PlayState::Score(_referenceUser), _counterStopScore);
    // The ones digit changes with each step, so its animator paces the whole number. A score that
    // leaps by 3 therefore takes three rolls, one after another.
    const bool isRolling = _scoreAnimatiors.front()->CurrentState().NormalizedTime < 1;
    if (_displayScore < _currentScore && !isRolling) RollTo(++_displayScore);
}

// Relies on `score` being one more than the last: a digit that changes then had its predecessor
// before it. From 19 to 20 the ones go from 9 to 0 and the tens from 1 to 2, and both animate.
void AnimationScoreUI::RollTo(int score) {
    for (int place = 0; place < std::ssize(_digitValue); ++place) {
        SceneObject& object = *_digitValueNumberTemplates[place];
        const int digit = Digits::At(score, place);
        object.SetActive(place < Digits::Count(score));
        // Stores the new digit and compares it with the old one in one step, so from 20 to 21 the
        // tens are not triggered.
        if (std::exchange(_digitValue[place], digit) != digit)
            _scoreAnimatiors[place]->SetTrigger(TRIGGER);
        // Adding 9 modulo 10 steps back by one without going negative: 0 gives 9, and 2 gives 1.
        Digits::ShowChange(object, _numberImages, (digit + 9) % 10, digit);
    }
}

void NumberSpriteUI::Describe(Fields& fields) {
    fields("_referenceUser", _referenceUser);
    fields("_time", _time);
    fields("_countCurve", _countCurve);
    fields("_digitValueNumberTemplates", _digitValueNumberTemplates);
    fields("_numberImages", _numberImages);
}

void NumberSpriteUI::Start() {
    _counterStopNumber = Digits::Largest(_digitValueNumberTemplates.size());
    for (const auto& digit : _digitValueNumberTemplates) {
        digit->SetActive(true);
        if (digit->ChildCount() > 0) digit->Child(0)->SetActive(false);
    }
    DrawDigits();
}

void NumberSpriteUI::Update() {
    _currentNumber = std::min(GetTargetNumber(), _counterStopNumber);
    // On arrival the clock and the starting point are reset for the next count. A target that
    // rises before then keeps both, so the running count stretches to the new target.
    if (_displayScore >= _currentNumber) {
        _animationTime = 0;
        _prevNumber = _currentNumber;
        return;
    }
    // A time of 0 or less jumps straight to the target and avoids the division.
    const double progress = _time > 0 ? _countCurve.Evaluate(_animationTime / _time) : 1;
    const double counted = (_currentNumber - _prevNumber) * progress + _prevNumber;
    // The clamp holds back a curve that leaves the range from 0 to 1. From 100 to 300 in 5 seconds
    // on a linear curve, 2.5 seconds give 200.
    _displayScore = static_cast<int>(std::clamp<double>(counted, 0, _currentNumber));
    _animationTime += PlayState::DeltaTime();
    DrawDigits();
}

void NumberSpriteUI::DrawDigits() const {
    // Places beyond the number's length are drawn too, which gives the leading zeros.
    for (int place = 0; place < std::ssize(_digitValueNumberTemplates); ++place) {
        Digits::Show(*_digitValueNumberTemplates[place], _numberImages,
                     Digits::At(_displayScore, place));
    }
}

// Asked again in each `Update`, so the target may move while a count runs.
int ScoreSpriteUI::GetTargetNumber() const {
    return PlayState::Score(ReferenceUser());
}

int HighScoreSpriteUI::GetTargetNumber() const {
    return PlayState::HighScore(ReferenceUser());
}

}  // namespace Kovra
