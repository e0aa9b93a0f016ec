#pragma once

#include "engine/core/Component.h"
#include "foundation/cameras/CameraManager.h"

namespace Kovra {

/// Keeps the view of the camera on its object at 9 : 16 and the screen's full height. A wider
/// screen gets bars at the sides, and a narrower one cuts the sides off.
class FixAspectRatio : public Component {
protected:
    void Update() override;
};

/// Keeps all of the game's image in the view of the camera on its object, at one unit to a pixel
/// of that image. A wider screen gets bars at the sides, and a taller one sees more above and
/// below.
class FitCameraToImage : public Component {
public:
    void Describe(Fields& fields) override;

protected:
    void Awake() override { Update(); }
    void Update() override;

private:
    Vector2 _imageSize{756, 1344};
};

/// Gives a canvas the scene's camera of some role, as soon as there is one.
class CameraSetter : public Component {
public:
    void Describe(Fields& fields) override;

protected:
    void Update() override;

private:
    Ref<Canvas> _canvas;
    CameraManager::CameraType _cameraType = CameraManager::CameraType::None;
};

/// Tells the input manager where on the screen the game's image is shown, so that touches arrive
/// in that image's pixels.
class VirtualTouchAreaUI : public Component {
public:
    void Describe(Fields& fields) override;
    /// Leaves touches in the screen's own pixels again.
    void OnDestory();

protected:
    void Update() override;
    void OnDestroy() override { OnDestory(); }

private:
    Vector2 _worldSize;
    Ref<RectTransform> _screenTouchArea;
    CameraManager::CameraType _cameraType = CameraManager::CameraType::None;
};

}  // namespace Kovra
