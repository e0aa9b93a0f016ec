/*
 * Drives three combo readouts from the play state or from a count set by their owner. They poll in
 * their updates and compare with what they showed last, so an animation is triggered by a change
 * and not by a value. The chain counter is a small state machine paced by its animator, while the
 * score readout feeds numbers to its base class and leaves the drawing to it.
 */
#include "presentation/combos/ComboCounters.h"

#include "engine/animation/Animator.h"
#include "engine/core/Fields.h"
#include "engine/render/assets/Sprite.h"
#include "engine/ui/graphics/Text.h"
#include "presentation/status/PlayState.h"

namespace Kovra {

using PlayState::GroupType;

void ComboChainUI::Describe(Fields& fields) {
    fields("_userType", _userType);
    fields("_digitValueNumberTemplates", _digitValueNumberTemplates);
    fields("_numberImages", _numberImages);
}

void ComboChainUI::Start() {
    _chainAnimatior = GetComponent<Animator>();
}

void ComboChainUI::Update() {
    const int chain = PlayState::ChainCount(_userType);
    UpdateStep(chain);
    if (_step != Step::inCombo) {
        // Jumps to the last chain, so the finish shows all of it even if the counting lagged: at a
        // chain of 5 with 3 shown, it plays on 5.
        _displayNumber = _preCount;
    } else if (chain != _displayNumber && HasAnimationEnded()) {
        _chainAnimatior->SetTrigger(IN_COMBO_ANIMATION_TRIGGER);
        // One step for each animation that has ended: a chain that jumps from 1 to 4 shows 2, 3
        // and 4 in turn. It counts down the same way.
        _displayNumber += chain > _displayNumber ? 1 : -1;
    }
    DrawDigits();
}

void ComboChainUI::UpdateStep(int chain) {
    if (_step == Step::finish) {
        // A finish is never cut short. A chain that begins meanwhile waits, and enters the combo
        // in the update after this one.
        if (!HasAnimationEnded()) return;
        _step = Step::unactive;
        // Makes the displayed number 0, which hides the digits.
        _preCount = 0;
    } else if (chain > 0) {
        if (_step == Step::unactive) _chainAnimatior->SetTrigger(IN_COMBO_ANIMATION_TRIGGER);
        _step = Step::inCombo;
        _preCount = chain;
    } else if (_step == Step::inCombo) {
        _step = Step::finish;
        _chainAnimatior->SetTrigger(FINISH_ANIMATION_TRIGGER);
    }
}

bool ComboChainUI::HasAnimationEnded() const {
    return _chainAnimatior->CurrentState().NormalizedTime >= 1;
}

void ComboChainUI::DrawDigits() const {
    const int number = Digits::Fit(_displayNumber, _digitValueNumberTemplates.size());
    for (int place = 0; place < std::ssize(_digitValueNumberTemplates); ++place) {
        SceneObject& digit = *_digitValueNumberTemplates[place];
        Digits::Show(digit, _numberImages, Digits::At(number, place));
        // Switches off the places beyond the number's digits, and at 0 all of them, so no lone
        // zero is left standing.
        digit.SetActive(number > 0 && place < Digits::Count(number));
    }
}

void ComboCountUI::Describe(Fields& fields) {
    fields("_comboAnimation", _comboAnimation);
    fields("_uiNumber", _uiNumber);
    fields("ComboCount", ComboCount);
}

void ComboCountUI::OnEnable() {
    _uiNumber->Object().SetActive(true);
}

void ComboCountUI::Update() {
    // Stores the new count and compares the old one in a single step. While both are 0 at the
    // start, the text keeps what it was given.
    if (std::exchange(PrevComboCount, ComboCount) == ComboCount) return;
    _comboAnimation->SetTrigger(POPUP_TRIGGER);
    _uiNumber->Value = std::to_string(ComboCount);
}

void ComboScoreUI::Describe(Fields& fields) {
    NumberImageUI::Describe(fields);
    fields("_animator", _animator);
    fields("UserType", UserType);
    fields("ComboUIIndex", ComboUIIndex);
}

void ComboScoreUI::UIUpdate() {
    if (!PlayState::Groups(UserType, GroupType::WithReadyInSquare)) return;
    // Has to run before the comparison below, since it sets `_currentNumber`.
    ReadForecast();

    const Ref<SceneObject> parent = Object().Parent();
    _nowPos = parent ? parent->Position() : Vector3(0);
    const bool isNewNumber = Digits::Fit(_currentNumber, _countPositions.size()) != _preNumber;
    if (isNewNumber || std::exchange(PrePos, _nowPos) != _nowPos) _animator->SetTrigger(TRIGGER);
    NumberImageUI::UIUpdate();
}

// Keeps two numbers: the one shown, which includes the preview, and the one without it. With 500
// in the preview and 300 without, 500 is shown; once the index turns to `LastGroup`, 300 is.
void ComboScoreUI::ReadForecast() {
    if (ComboUIIndex == NoGroup) _realNumber = 0;
    if (ComboUIIndex == NoGroup || ComboUIIndex == LastGroup) {
        _currentNumber = _realNumber;
        return;
    }
    if (const auto* preview =
            PlayState::FindGroup(UserType, GroupType::WithReadyInSquare, ComboUIIndex)) {
        _currentNumber = preview->ForecastScore;
    }
    const auto* scoring = PlayState::FindGroup(UserType, GroupType::Player, ComboUIIndex);
    // A group that exists only in the preview has no score of its own yet, so the shown number
    // stands in.
    _realNumber = scoring ? scoring->ForecastScore : _currentNumber;
}

void ComboScoreUI::UpdateTimeCountPosition() {
    _step = Step::unactive;
    NumberImageUI::UpdateTimeCountPosition();
}

void ComboScoreUI::UpdateNumberImageOfTemplates() {
    // With old and new digits equal, the base finds no change between them to turn over.
    _preDigitValue = _currentDigitValue;
    NumberImageUI::UpdateNumberImageOfTemplates();
}

}  // namespace Kovra
