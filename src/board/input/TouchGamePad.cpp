/*
 * Builds the local player's record from the touch and queues it. An update fills in the touch,
 * runs the circle pad's step, derives the pad flags from what that step decided, and pushes the
 * result last.
 */
#include "board/input/TouchGamePad.h"

#include "board/input/InputManager.h"

namespace Kovra {
namespace {

constexpr int Slot = 0;

}  // namespace

void TouchGamePad::Update() {
    UpdateGamePadData();
    UpdatePadData(_gamePadData);
    PushGamePadData(_gamePadData);
}

void TouchGamePad::UpdatePadData(GamePadData& record) {
    // The circle pad reads LiveData and sets IsEnablePadInterface during the callback, so the
    // record has to be stored before it and the flags filled in after it.
    _gamePadData = record;
    if (OnUiUpdate) OnUiUpdate();
    FillPadFlags(record);
}

void TouchGamePad::CreateGamePadData(GamePadData& record, int fixFrame) const {
    UpdateInputData(record, fixFrame);
    // The circle pad takes no step here, so the flags go by where its last step found the finger.
    FillPadFlags(record);
}

void TouchGamePad::UpdateInputData(GamePadData& record, int fixFrame) {
    const InputManager& input = *InputManager::Instance();
    record.FixFrame = static_cast<std::int16_t>(fixFrame);
    record.TouchScreenPosition = input.GetTouchNowPosition(Slot);
    record.TouchDownScreenPosition = input.GetTouchStartPosition(Slot);
    record.TouchButton = GamePadButton::NONE;
    record.SetIsTap(input.IsTap(Slot));
    record.SetIsTouch(input.IsTouch(Slot));
    record.SetIsTouchUp(input.IsTouchUp(Slot));
    record.SetIsTouchDown(input.IsTouchDown(Slot));
    record.SetIsTouchDrag(input.IsTouchDrag(Slot));
}

void TouchGamePad::FillPadFlags(GamePadData& record) const {
    record.SetIsTapPad(IsEnablePadInterface && record.IsTap());
    // A landing finger counts as touching too, so IsTouchDownPad comes with IsTouchPad.
    record.SetIsTouchPad(IsEnablePadInterface && (record.IsTouch() || record.IsTouchDown()));
    record.SetIsTouchUpPad(IsEnablePadInterface && record.IsTouchUp());
    record.SetIsTouchDownPad(IsEnablePadInterface && record.IsTouchDown());
}

Vector3 TouchGamePad::OrignalTouchScreenPosition() const {
    return InputManager::Instance()->GetOriginalTouchNowPosition(Slot);
}

Vector3 TouchGamePad::OriginalTouchDownScreenPosition() const {
    return InputManager::Instance()->GetOriginalTouchStartPosition(Slot);
}

float TouchGamePad::ReleaseTime() const {
    return InputManager::Instance()->ReleaseTime(Slot);
}

}  // namespace Kovra
