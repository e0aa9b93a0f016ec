#pragma once

#include "engine/core/Component.h"

namespace Kovra {

class CircleTouchGamePadOptionUI;
class ToggleSwitch;

/// The option window. Showing it loads the option record into its controls, and hiding it writes
/// them back and saves; only the volumes take effect in between. Leaving the scene or the program
/// with the window open saves nothing.
class TryvaneOptionWindowUI : public Component {
public:
    void Describe(Fields& fields) override;

    /// Switching a sound off takes its slider to 0; switching it on brings back the volume it was
    /// switched off at, or full volume when it was silent then.
    void OnToggleChangeValue(const Toggle& sender);
    /// A sound's toggle is on from a slider value of 1.
    void OnSliderChangeValue(const Slider& sender);
    /// The rotation toggles are read every frame, so a change needs nothing done.
    void OnChangeRotateDirection() {}

protected:
    void Awake() override;
    void OnEnable() override;
    void Update() override;
    void OnDisable() override;

private:
    void SpinPad(bool isLeft) const;

    Ref<Slider> _bgmSlider;
    Ref<Slider> _seSlider;
    Ref<Toggle> _leftRotationToggle;
    Ref<Toggle> _rightRotationToggle;
    Ref<Slider> _tetriminoOffsetSlider;
    /// On for a piece that lands as soon as it is let go.
    Ref<ToggleSwitch> _tetriminoLockToggle;
    Ref<ToggleSwitch> _tetriminoGridLockToggle;
    Ref<Toggle> _bgmToggle;
    Ref<Toggle> _seToggle;
    Ref<CircleTouchGamePadOptionUI> _circleTouchGameOptionUI;
    /// Keeps a toggle and its slider from answering each other.
    bool _disableChangeValueEvent = false;
};

}  // namespace Kovra
