/*
 * Sizes the pad's ring and tells its animator which way to spin.
 */
#include "board/input/CircleTouchPadUI.h"

#include "engine/animation/Animator.h"
#include "engine/core/Fields.h"
#include "engine/render/renderers/SpriteRenderer.h"

namespace Kovra {

void GamePadUI::Describe(Fields& fields) {
    fields("_playerType", _playerType);
}

void CircleTouchPadUI::Describe(Fields& fields) {
    GamePadUI::Describe(fields);
    fields("_padAnimator", _padAnimator);
    fields("_sprite", _sprite);
}

// The doubling turns a radius into a width: with a CircleSize of 1.5, a scale of 2 gives a ring 6
// across.
void CircleTouchPadUI::SetCircleScale(float scale) {
    _circleScale = scale;
    const float diameter = CircleSize * scale * 2;
    Object().LocalScale = {diameter, diameter, 1};
}

void CircleTouchPadUI::SetRotateDirection(RotateDirectionType direction) {
    // The animator hears of changes alone, so a first call with LeftDirection, the starting value,
    // sends it nothing.
    if (direction != _rotateDirection && _padAnimator) {
        _padAnimator->SetFloat(RotateDirectionAnimatorKey,
                               direction == RotateDirectionType::RightDirection ? -1 : 1);
    }
    _rotateDirection = direction;
}

}  // namespace Kovra
