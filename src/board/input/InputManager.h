#pragma once

#include <array>
#include <optional>

#include "engine/core/Component.h"
#include "foundation/singletons/SingletonComponent.h"

namespace Kovra {

/// Samples the touches into two slots and answers every question about them. It samples by
/// itself while `AutoUpdate` is set; in play the game loop calls it, and touches are timed on the
/// game clock. A slot that doesn't exist reads as untouched.
class InputManager : public SingletonComponent<InputManager> {
public:
    /// Seconds after which a touch is a drag, and within which its release is a tap.
    static constexpr float DRAG_START_TIME = 0.3f;
    static constexpr float SINGLE_CLICK_ACCEPT_TIME = 0.25f;
    static constexpr int MAX_TOUCH_COUNT = 2;

    /// One slot. "Original" vectors are in screen pixels, the others in virtual coordinates.
    struct TouchInfo {
        float TouchTime = 0;
        float ReleaseTime = 0;
        Vector3 TouchStartPosition;
        Vector3 TouchPosition;
        Vector3 TouchDragDistance;
        Vector3 OriginalTouchStartPosition;
        Vector3 OriginalTouchPosition;
        Vector3 OriginalTouchDragDistance;
        bool IsDrag = false;
        bool IsTouch = false;
        bool IsTap = false;
        bool IsTouchDown = false;
        bool IsTouchUp = false;

        void Clear() { *this = {}; }
    };

    /// Maps the part of the screen that shows the game image onto that image's own pixels.
    struct VirtualTouchRect {
        Rect ScreenArea;
        Vector2 WorldSize;
    };

    /// While input is off the UI takes no touches, and the slots keep their last values.
    bool EnableInput() const { return _enableInput; }
    void SetEnableInput(bool enable);

    void InputUpdate();
    void ClearInputInfo();

    bool EnableVirtualTouchRect() const { return VirtualTouchArea.has_value(); }
    Vector3 ConvertVirtualTouchPosition(Vector3 pos) const;

    bool IsTouch(int count) const { return Slot(count).IsTouch; }
    bool IsTouchDown(int count) const { return Slot(count).IsTouchDown; }
    bool IsTouchUp(int count) const { return Slot(count).IsTouchUp; }
    bool IsTap(int count) const { return Slot(count).IsTap; }
    bool IsTouchDrag(int count) const { return Slot(count).IsDrag; }
    float TouchTime(int count) const { return Slot(count).TouchTime; }
    float ReleaseTime(int count) const { return Slot(count).ReleaseTime; }
    Vector3 GetTouchNowPosition(int count) const { return Slot(count).TouchPosition; }
    Vector3 GetTouchStartPosition(int count) const { return Slot(count).TouchStartPosition; }
    Vector3 GetOriginalTouchNowPosition(int count) const {
        return Slot(count).OriginalTouchPosition;
    }
    Vector3 GetOriginalTouchStartPosition(int count) const {
        return Slot(count).OriginalTouchStartPosition;
    }
    Vector3 GetTouchDragDistance(int count) const { return Slot(count).TouchDragDistance; }
    float GetTouchDragLength(int count) const { return glm::length(GetTouchDragDistance(count)); }
    /// The fingers on the screen now, sampled or not.
    int GetToushCount() const;

    bool AutoUpdate = false;
    std::optional<VirtualTouchRect> VirtualTouchArea;

protected:
    void Update() override;

private:
    const TouchInfo& Slot(int count) const;
    void Sample(int index, float deltaTime);

    bool _enableInput = true;
    std::array<TouchInfo, MAX_TOUCH_COUNT> _touchInfoList;
};

}  // namespace Kovra
