#pragma once

#include "engine/core/Component.h"

namespace Kovra::Engine {
class CanvasScaler;
}

namespace Kovra {

/// Lays a rectangle of an unscaled overlay canvas over the screen's safe area, or over the band
/// above or below it.
class SetCanvasAreaSize : public Component {
public:
    enum class AreaType { Top, SafeArea, Buttom };

    void Describe(Fields& fields) override;
    void SetAreaSize();

protected:
    void Update() override { SetAreaSize(); }

private:
    void SetBand(float bottom, float height) const;

    AreaType _areaType = AreaType::SafeArea;
    /// Hides a band when the safe area is said to be taller than the screen.
    bool _activeControll = true;
    Ref<RectTransform> _targetObject;
};

/// Makes a picture on a canvas cover the whole screen. It keeps its shape and overflows one way.
class FitCanvas : public Component {
public:
    void Describe(Fields& fields) override;
    void FillCanvas();

protected:
    void Start() override;

private:
    Ref<CanvasScaler> _scaler;
    Ref<RectTransform> _rectTr;
    float _imgRatio = 1;
};

/// Stretches the sprite on its object over the main camera's view of the screen.
class FitScreen : public Component {
public:
    void FillScreen();

protected:
    void Start() override { FillScreen(); }
};

/// Scales an object of size 1 to the board area.
class GameFieldSizeSetter : public Component {
public:
    void Describe(Fields& fields) override;

protected:
    void Awake() override { TryApply(); }
    /// The opening scene wakes before the board area is known.
    void Start() override { TryApply(); }

private:
    void TryApply();

    Ref<SceneObject> _transform;
    bool _isApplied = false;
};

}  // namespace Kovra
