/*
 * Drives two previews that read their sliders every frame and map the position into the range held
 * by TetriminoControlParam, so neither needs a change listener. The pad preview sets a scale. The
 * piece preview makes its piece once in Awake, and Update then relies on that piece being there.
 */
#include "menus/options/ControlPreviews.h"

#include "board/input/CircleTouchPadUI.h"
#include "board/pieces/TetriminoBase.h"
#include "board/pieces/TetriminoFactoryLine.h"
#include "engine/ui/controls/Slider.h"
#include "foundation/tables/TetriminoControlParam.h"
#include "menus/options/SliderValueSetter.h"
#include "presentation/screen/GameFieldSizeManager.h"

namespace Kovra {
namespace {

// Both the scale of the preview piece and its offset come from this size, so they stay in
// proportion.
Vector3 OneTileSize() {
    return GameFieldSizeManager::Instance()->CalcOneTileSizeToVector3(10, 10, 1);
}

}  // namespace

void CircleTouchGamePadOptionUI::Describe(Fields& fields) {
    fields("_circleTouchPadUI", _circleTouchPadUI);
    fields("_circleScaleSlider", _circleScaleSlider);
}

void CircleTouchGamePadOptionUI::Update() {
    const Vector2 range = TetriminoControlParam::MinMaxControllerSize;
    _circleTouchPadUI->SetCircleScale(
        SliderValueSetter::GetSliderValueToAbs(*_circleScaleSlider, range.x, range.y));
}

void TetriminoOffsetUI::Describe(Fields& fields) {
    fields("_line", _line);
    fields("_tetriminoBase", _tetriminoBase);
    fields("_baseTransform", _baseTransform);
    fields("_offsetSlider", _offsetSlider);
}

void TetriminoOffsetUI::Awake() {
    // A piece already set through the field is kept, and no copy is made.
    if (_tetriminoBase) return;
    const Ref<SceneObject> piece = Instantiate(_line->Tetrimino()->Object(), _baseTransform);
    piece->LocalScale = OneTileSize();
    piece->SetActive(true);
    _tetriminoBase = piece->GetComponent<TetriminoBase>();
    _tetriminoBase->Initialize(nullptr);
}

void TetriminoOffsetUI::Update() {
    const Vector2 range = TetriminoControlParam::MinMaxOffset;
    const float offset = SliderValueSetter::GetSliderValueToAbs(*_offsetSlider, range.x, range.y);
    // The offset counts tiles: 1.5 moves the piece by one and a half tile heights from its
    // parent's origin.
    _tetriminoBase->Object().LocalPosition = {0, offset * OneTileSize().y, 0};
}

}  // namespace Kovra
