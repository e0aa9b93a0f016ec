/*
 * Shows one decimal digit of a duel power by enabling one of ten images, cut anew each frame from
 * the whole number that Number returns.
 */
#include "presentation/duel/DuelPowerNumberUI.h"

#include "engine/core/Fields.h"
#include "engine/ui/graphics/Image.h"
#include "modes/duel/DuelManager.h"
#include "modes/versus/MultiPlayProcessor.h"

namespace Kovra {

void DuelPowerNumberUI::Describe(Fields& fields) {
    fields("_player", _player);
    fields("_disitNumber", _disitNumber);
    fields("_isShowZero", _isShowZero);
    fields("_numberImages", _numberImages);
}

int DuelPowerNumberUI::Number() const {
    const MultiPlayProcessor* game = MultiPlayProcessor::Current();
    // The cast drops the fraction: a power of 0.758 gives 75.
    return game ? static_cast<int>(
                      game->DuelManagerInstance().GetResultAnimationNumbervalue(_player) * 100)
                : 0;
}

void DuelPowerNumberUI::Update() {
    _currentNumber = Number();
    int fromHere = _currentNumber;
    for (int place = 0; place < _disitNumber; ++place) fromHere /= MAX_NUMBER;
    _currentDigitNumber = fromHere % MAX_NUMBER;

    // 100 at place 1 leaves 10, so its 0 is shown; 75 at place 2 leaves 0, a leading zero, which
    // is hidden unless _isShowZero is set.
    const bool isShown = fromHere != 0 || _disitNumber == 0 || _isShowZero;
    for (int digit = 0; digit < MAX_NUMBER; ++digit) {
        if (_numberImages[digit])
            _numberImages[digit]->SetEnabled(isShown && digit == _currentDigitNumber);
    }
}

}  // namespace Kovra
