/*
 * Draws one digit by swapping the sprite of an image. Both classes draw through `ShowOn`, each on
 * its own image; the animated one also fires a trigger, and reports itself ready when its
 * animator's state has played through.
 */
#include "presentation/numbers/OneDigitNumberImageUI.h"

#include "engine/animation/Animator.h"
#include "engine/core/Fields.h"
#include "engine/render/assets/Sprite.h"
#include "engine/ui/canvas/RectTransform.h"
#include "engine/ui/graphics/Image.h"

namespace Kovra {

void OneDigitNumberImageUI::Describe(Fields& fields) {
    fields("_numberSprites", _numberSprites);
    fields("_showImage", _showImage);
}

void OneDigitNumberImageUI::Awake() {
    // `Width` and `Height` use this pointer unchecked, so they need `Awake` to have run.
    _rect = &RectTransform::Beside(*this);
}

float OneDigitNumberImageUI::Width() const {
    return _rect->Width() * Object().LocalScale.x;
}

float OneDigitNumberImageUI::Height() const {
    return _rect->Height() * Object().LocalScale.y;
}

void OneDigitNumberImageUI::SetNum(float num, bool isDispZero, bool) {
    ShowOn(_showImage, num, isDispZero);
}

// The fraction and the sign are dropped, and only the last figure picks the sprite: -37.5 shows 7.
// The test for zero comes before the remainder, so 10 shows its 0 even without `isDispZero`. A
// missing sprite leaves the image as it was.
void OneDigitNumberImageUI::ShowOn(Image* image, float num, bool isDispZero) {
    CurrentDisplayNum = num;
    if (!image) return;
    const int digit = std::abs(static_cast<int>(num));
    if (digit == 0 && !isDispZero) {
        image->SetEnabled(false);
    } else if (const auto& sprite = _numberSprites[digit % NUM_SIZE]) {
        image->Sprite = sprite;
        image->SetEnabled(true);
    }
}

void OneDigitNumberAnmationUI::Describe(Fields& fields) {
    OneDigitNumberImageUI::Describe(fields);
    fields("_numberAnimation", _numberAnimation);
    fields("_changeNumberAnimationKey", _changeNumberAnimationKey);
    fields("_currentNumImage", _currentNumImage);
}

void OneDigitNumberAnmationUI::SetNum(float num, bool isDispZero, bool isForceUpdate) {
    ShowOn(_currentNumImage, num, isDispZero);
    if (!isForceUpdate) SetTrigger(_changeNumberAnimationKey);
}

bool OneDigitNumberAnmationUI::IsPlaydAniation() const {
    if (!_numberAnimation) return true;
    const AnimatorStateInfo state = _numberAnimation->CurrentState();
    // A looping state counts as ready, so a digit that idles in a loop doesn't hold up the next
    // value.
    return state.Loop || state.NormalizedTime >= 1;
}

void OneDigitNumberAnmationUI::SetTrigger(std::string_view name) const {
    if (_numberAnimation) _numberAnimation->SetTrigger(name);
}

}  // namespace Kovra
