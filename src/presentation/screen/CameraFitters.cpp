/*
 * Fits camera views to a portrait image and connects cameras with a canvas and with touch input.
 * Viewports are shares of the screen, worked out again at every update, so they follow a resized
 * screen. The canvas and touch components ask for the camera of their role at each update and do
 * nothing while there is none.
 */
#include "presentation/screen/CameraFitters.h"

#include "board/input/InputManager.h"
#include "engine/core/Fields.h"
#include "engine/render/Camera.h"
#include "engine/services/Screen.h"
#include "engine/ui/canvas/Canvas.h"
#include "engine/ui/canvas/RectTransform.h"
#include "foundation/application/Main.h"

namespace Kovra {

namespace {

constexpr float PortraitAspect = 9.0f / 16;

/// How many screen widths a picture of that aspect takes when it is as high as the screen.
float WidthOnScreen(float aspect) {
    // For 9 : 16 on a 1920 by 1080 screen this is 0.5625 / 1.778, about 0.316. Above 1, the
    // picture is wider than the screen.
    return aspect / (Screen::Size().x / Screen::Size().y);
}

Rect CentredColumn(float width) {
    return {(1 - width) / 2, 0, width, 1};
}

}  // namespace

void FixAspectRatio::Update() {
    GetComponent<Camera>()->Viewport = CentredColumn(WidthOnScreen(PortraitAspect));
}

void FitCameraToImage::Describe(Fields& fields) {
    fields("_imageSize", _imageSize);
}

void FitCameraToImage::Update() {
    const float width = WidthOnScreen(_imageSize.x / _imageSize.y);
    Camera& camera = *GetComponent<Camera>();
    camera.Viewport = CentredColumn(std::min(width, 1.0f));
    // On a 1080 by 2400 screen the width is 1.25, so the default image gets 672 * 1.25 = 840, a
    // view 1680 high and 756 wide.
    camera.OrthographicSize = _imageSize.y / 2 * std::max(width, 1.0f);
}

void CameraSetter::Describe(Fields& fields) {
    fields("_canvas", _canvas);
    fields("_cameraType", _cameraType);
}

void CameraSetter::Update() {
    const auto camera = Main::Instance()->CameraManager->TryGetCamera(_cameraType);
    if (!_canvas || !camera) return;
    _canvas->WorldCamera = camera;
    // Updates end here, so a camera that replaces this one later isn't picked up.
    SetEnabled(false);
}

void VirtualTouchAreaUI::Describe(Fields& fields) {
    fields("_worldSize", _worldSize);
    fields("_screenTouchArea", _screenTouchArea);
    fields("_cameraType", _cameraType);
}

void VirtualTouchAreaUI::Update() {
    const auto camera = Main::Instance()->CameraManager->TryGetCamera(_cameraType);
    // The area that was set last stays in force while there is no camera.
    if (!camera) return;
    const auto corners = _screenTouchArea->WorldCorners();
    const Rect area = Rect::FromCorners(camera->WorldToScreenPoint(corners[0]),
                                        camera->WorldToScreenPoint(corners[2]));
    InputManager::Instance()->VirtualTouchArea = {area, _worldSize};
}

void VirtualTouchAreaUI::OnDestory() {
    if (const auto input = InputManager::Instance()) input->VirtualTouchArea.reset();
}

}  // namespace Kovra
