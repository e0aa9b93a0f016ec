/*
 * Fits canvas rectangles, pictures, sprites and the board object to the screen. Safe-area
 * rectangles are laid out again at every update, so they follow a change of the area, while the
 * picture and the sprite are fitted at start and again only when their public method is called.
 * The board object is scaled once, as soon as the size manager is found.
 */
#include "presentation/screen/AreaFitters.h"

#include "engine/core/Fields.h"
#include "engine/render/Camera.h"
#include "engine/render/assets/Sprite.h"
#include "engine/render/renderers/SpriteRenderer.h"
#include "engine/ui/canvas/CanvasScaler.h"
#include "engine/ui/canvas/RectTransform.h"
#include "foundation/cameras/MainCamera.h"
#include "foundation/screen/SafeArea.h"
#include "presentation/screen/GameFieldSizeManager.h"

namespace Kovra {

void SetCanvasAreaSize::Describe(Fields& fields) {
    fields("_areaType", _areaType);
    fields("_activeControll", _activeControll);
    fields("_targetObject", _targetObject);
}

void SetCanvasAreaSize::SetAreaSize() {
    const Rect safe = SafeArea::Area();
    const Vector2 screen = Screen::Size();
    switch (_areaType) {
        case AreaType::SafeArea:
            _targetObject->AnchorMin = safe.Min() / screen;
            _targetObject->AnchorMax = safe.Max() / screen;
            return;
        case AreaType::Top:
            // On a screen 2400 high with a safe area from y 100 to 2300, the top band starts at
            // 2300 and is 100 high.
            SetBand(safe.Max().y, screen.y - safe.Max().y);
            break;
        case AreaType::Buttom:
            SetBand(0, safe.y);
            break;
    }
    // The safe-area case has returned by now, so only a band can be hidden, and nothing here shows
    // it again.
    if (_activeControll && safe.height > screen.y) _targetObject->Object().SetActive(false);
}

void SetCanvasAreaSize::SetBand(float bottom, float height) const {
    SceneObject& band = _targetObject->Object();
    const Vector3 position = band.Position();
    band.SetPosition({position.x, bottom, position.z});
    _targetObject->SizeDelta = {0, height};
}

void FitCanvas::Describe(Fields& fields) {
    fields("_scaler", _scaler);
    fields("_rectTr", _rectTr);
    fields.Method("FillCanvas", this, &FitCanvas::FillCanvas);
}

void FitCanvas::Start() {
    if (!_scaler) _scaler = Object().GetComponentInParent<CanvasScaler>();
    if (!_rectTr) _rectTr = GetComponent<RectTransform>();
    FillCanvas();
}

void FitCanvas::FillCanvas() {
    if (!_scaler || !_rectTr || _rectTr->SizeDelta.x <= 0 || _rectTr->SizeDelta.y <= 0) return;
    // Both shapes set below keep this ratio, so a repeated call doesn't distort the picture.
    _imgRatio = _rectTr->SizeDelta.x / _rectTr->SizeDelta.y;
    const Vector2 screen = Screen::Size();
    // A 1000 by 500 picture has ratio 2. A 1200 by 800 screen has 1.5, so the height is matched
    // and the picture becomes 1600 by 800.
    const bool spansWidth = screen.x / screen.y >= _imgRatio;
    _scaler->ReferenceResolution = Vector2(spansWidth ? screen.x : screen.y);
    _scaler->MatchWidthOrHeight = spansWidth ? 0 : 1;
    _rectTr->SizeDelta = spansWidth ? Vector2(screen.x, screen.x / _imgRatio)
                                    : Vector2(screen.y * _imgRatio, screen.y);
}

void FitScreen::FillScreen() {
    const auto& sprite = GetComponent<SpriteRenderer>()->Sprite;
    if (!sprite) return;
    // An orthographic size of 5 on a 1080 by 1920 screen gives a view of 5.625 by 10 units.
    const Vector2 view = Screen::Size() * (2 * MainCamera().OrthographicSize / Screen::Size().y);
    Object().LocalScale = Vector3(view / sprite->Size(), 0);
    Object().SetPosition(Vector3(Vector2(MainCamera().Object().Position()), 0));
}

void GameFieldSizeSetter::Describe(Fields& fields) {
    fields("_transform", _transform);
}

void GameFieldSizeSetter::TryApply() {
    const auto manager = GameFieldSizeManager::Instance();
    // Awake and Start both come here, and the flag makes the second call do nothing once the size
    // is set.
    if (_isApplied || !manager) return;
    _transform->LocalScale = Vector3(manager->GameFieldSize(), 1);
    _isApplied = true;
}

}  // namespace Kovra
