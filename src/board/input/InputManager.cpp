/*
 * Turns raw touches into the state of each slot: whether a finger is down, for how long, how far
 * it has moved, and whether its release was a tap. A sample builds on the one before it, since
 * times and the start position stay in the slot from frame to frame. Positions are kept both raw
 * and mapped onto the game image.
 */
#include "board/input/InputManager.h"

#include "board/game/CurrentGame.h"
#include "engine/core/Time.h"
#include "engine/services/Touches.h"
#include "engine/ui/events/EventSystem.h"
#include "foundation/clocks/GameTimer.h"

namespace Kovra {
namespace {

/// A finger that landed before input came on belongs to the screen before, and is left out until it
/// lifts.
bool IsOfThisScreen(int index) {
    // The count is checked first, so At isn't asked for a finger that isn't there.
    return index < Touches::Count() && EventSystem::Get().LandedSinceEnabled(Touches::At(index));
}

bool IsInPhase(int index, TouchPhase phase) {
    return IsOfThisScreen(index) && Touches::At(index).Phase == phase;
}

bool GetTouch(int index) {
    return IsOfThisScreen(index) && Touches::At(index).IsDown();
}

bool GetTouchDown(int index) {
    return IsInPhase(index, TouchPhase::Began);
}

bool GetTouchUp(int index) {
    return IsInPhase(index, TouchPhase::Ended);
}

Vector3 GetTouchPosition(int index) {
    // With no finger at this index, the pointer's position stands in.
    return {index < Touches::Count() ? Touches::At(index).Position : Touches::PointerPosition(), 0};
}

}  // namespace

void InputManager::SetEnableInput(bool enable) {
    _enableInput = enable;
    EventSystem::Get().SetEnabled(enable);
}

void InputManager::Update() {
    if (AutoUpdate) InputUpdate();
}

void InputManager::InputUpdate() {
    if (!_enableInput) return;
    const GameTimer* clock = CurrentGame::Clock();
    const float deltaTime = clock ? clock->DeltaTime() : Time::DeltaTime();
    for (int i = 0; i < MAX_TOUCH_COUNT; ++i) Sample(i, deltaTime);
}

void InputManager::Sample(int index, float deltaTime) {
    TouchInfo& slot = _touchInfoList[index];
    slot.IsTouch = GetTouch(index);
    slot.IsTouchDown = GetTouchDown(index);
    slot.IsTouchUp = GetTouchUp(index);
    slot.OriginalTouchPosition = GetTouchPosition(index);
    slot.TouchPosition = ConvertVirtualTouchPosition(slot.OriginalTouchPosition);

    // The start is stored before the drag distance is worked out, so a new touch is measured from
    // where it landed and not from the last touch's start.
    if (slot.IsTouchDown) {
        slot.TouchStartPosition = slot.TouchPosition;
        slot.OriginalTouchStartPosition = slot.OriginalTouchPosition;
        slot.ReleaseTime = 0;
    }
    if (slot.IsTouch) {
        slot.TouchTime += deltaTime;
        if (slot.TouchTime > DRAG_START_TIME) slot.IsDrag = true;
        slot.TouchDragDistance = slot.TouchPosition - slot.TouchStartPosition;
        slot.OriginalTouchDragDistance =
            slot.OriginalTouchPosition - slot.OriginalTouchStartPosition;
    } else {
        slot.ReleaseTime += deltaTime;
    }
    // TouchTime is read here before the lift clears it. A release after 0.2 s is a tap; one after
    // 0.27 s is neither a tap nor a drag, as a drag needs more than 0.3 s.
    slot.IsTap = slot.IsTouchUp && slot.TouchTime < SINGLE_CLICK_ACCEPT_TIME;
    if (slot.IsTouchUp) {
        slot.TouchTime = 0;
        slot.IsDrag = false;
    }
}

void InputManager::ClearInputInfo() {
    for (TouchInfo& slot : _touchInfoList) slot.Clear();
}

Vector3 InputManager::ConvertVirtualTouchPosition(Vector3 pos) const {
    if (!VirtualTouchArea) return pos;
    const Rect area = VirtualTouchArea->ScreenArea;
    // Each axis becomes a share of the area, then pixels of the image: x = 300 in an area from 100
    // to 500 is 0.5, or 360 on an image 720 wide.
    const Vector2 share{InverseLerp(area.x, area.Max().x, pos.x),
                        InverseLerp(area.y, area.Max().y, pos.y)};
    return {share * VirtualTouchArea->WorldSize, 0};
}

int InputManager::GetToushCount() const {
    return Touches::Count();
}

const InputManager::TouchInfo& InputManager::Slot(int count) const {
    static const TouchInfo Untouched;
    return count >= 0 && count < MAX_TOUCH_COUNT ? _touchInfoList[count] : Untouched;
}

}  // namespace Kovra
