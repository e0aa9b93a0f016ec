#pragma once

#include "engine/core/Component.h"
#include "foundation/application/PlayerType.h"

namespace Kovra {

/// The on-screen view of one side's pad.
class GamePadUI : public Component {
public:
    void Describe(Fields& fields) override;

    PlayerType UserType() const { return _playerType; }
    virtual bool IsVisible() const { return _isVisible; }
    virtual void SetIsVisible(bool isVisible) { _isVisible = isVisible; }

private:
    PlayerType _playerType = PlayerType::I;
    bool _isVisible = false;
};

/// A ring that spins the way a tap turns the piece. It is 1 across at scale 1, so the scale that
/// its object starts with is its radius at the normal pad size.
class CircleTouchPadUI : public GamePadUI {
public:
    enum class RotateDirectionType { LeftDirection, RightDirection };

    static constexpr std::string_view RotateDirectionAnimatorKey = "ROTATE_DIRECTION";

    void Describe(Fields& fields) override;

    float CircleScale() const { return _circleScale; }
    void SetCircleScale(float scale);
    RotateDirectionType RotateDirection() const { return _rotateDirection; }
    void SetRotateDirection(RotateDirectionType direction);

    Ref<Animator> PadAnimator() const { return _padAnimator; }
    Ref<SpriteRenderer> Sprite() const { return _sprite; }

    float CircleSize = 1;

protected:
    void Start() override { CircleSize = Object().LocalScale.x; }

private:
    Ref<Animator> _padAnimator;
    Ref<SpriteRenderer> _sprite;
    float _circleScale = 1;
    RotateDirectionType _rotateDirection = RotateDirectionType::LeftDirection;
};

}  // namespace Kovra
