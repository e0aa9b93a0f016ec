#pragma once

#include "engine/core/Component.h"

namespace Kovra {

class CircleTouchPadUI;
class TetriminoBase;
class TetriminoFactoryLineBase;

/// Shows the circle pad at the size that its slider chooses.
class CircleTouchGamePadOptionUI : public Component {
public:
    void Describe(Fields& fields) override;

    Ref<Kovra::CircleTouchPadUI> CircleTouchPadUI() const { return _circleTouchPadUI; }
    Ref<Slider> CircleScaleSlider() const { return _circleScaleSlider; }

protected:
    void Update() override;

private:
    Ref<Kovra::CircleTouchPadUI> _circleTouchPadUI;
    Ref<Slider> _circleScaleSlider;
};

/// Shows a piece as far above the finger as its slider chooses.
class TetriminoOffsetUI : public Component {
public:
    void Describe(Fields& fields) override;

    Ref<Slider> OffsetSlider() const { return _offsetSlider; }

protected:
    void Awake() override;
    void Update() override;

private:
    Ref<TetriminoFactoryLineBase> _line;
    Ref<TetriminoBase> _tetriminoBase;
    /// Where the finger is.
    Ref<SceneObject> _baseTransform;
    Ref<Slider> _offsetSlider;
};

}  // namespace Kovra
