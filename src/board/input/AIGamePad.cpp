/*
 * Copies the finger that the AI's controller simulates into a pad record and pushes it, so that an
 * AI side is read through the same pad interface as a person's.
 */
#include "board/input/AIGamePad.h"

namespace Kovra {

void AIGamePad::Update() {
    UpdateGamePadData();
    PushGamePadData(_gamePadData);
}

// Fields that the finger doesn't supply, such as the cell and the slot, keep what the record held.
void AIGamePad::CreateGamePadData(GamePadData& record, int fixFrame) {
    IThinkTouch& finger = _ownerAIPlayerController;
    record.FixFrame = static_cast<std::int16_t>(fixFrame);
    record.TouchButton = GamePadButton::NONE;
    record.TouchScreenPosition = finger.ThinkTouchScreenPosition();
    record.TouchDownScreenPosition = finger.ThinkTouchDownScreenPosition();
    record.SetIsTap(finger.IsThinkTap());
    record.SetIsTouch(finger.IsThinkTouch());
    record.SetIsTouchUp(finger.IsThinkTouchUp());
    record.SetIsTouchDown(finger.IsThinkTouchDown());
    record.SetIsTouchDrag(finger.IsThinkTouchDrag());
    record.SetIsTapPad(finger.IsThinkTapPad());
    record.SetIsTouchPad(finger.IsThinkTouchPad());
    record.SetIsTouchUpPad(finger.IsThinkTouchUpPad());
    record.SetIsTouchDownPad(finger.IsThinkTouchDownPad());
}

}  // namespace Kovra
