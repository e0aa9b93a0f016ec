#include "menus/options/TryvaneOptionWindowUI.h"

#include <tuple>

#include "board/input/CircleTouchPadUI.h"
#include "engine/ui/controls/Slider.h"
#include "foundation/application/Main.h"
#include "foundation/records/GameOptionData.h"
#include "menus/options/ControlPreviews.h"
#include "menus/options/SliderValueSetter.h"
#include "presentation/controls/ToggleSwitch.h"
#include "presentation/sound/SoundManager.h"

namespace Kovra {
namespace {

void Show(Slider& slider, float value, Vector2 range) {
    SliderValueSetter::SetSliderValueFromNormalizeValue(slider, value, range.x, range.y);
}

void Show(ToggleSwitch& toggle, bool isOn) {
    toggle.SetEnabled(true);
    toggle.SetValueOnDirect(isOn);
}

/// Kept for the run, so that a sound switched off on one screen comes back at its volume on
/// another.
float& VolumeSwitchedOff(bool isMusic) {
    Main& main = *Main::Instance();
    return isMusic ? main.BGMVolumeSwitchedOff : main.SEVolumeSwitchedOff;
}

/// A sound's toggle is on from a slider value of 1.
bool IsAudible(const Slider& slider) {
    return static_cast<int>(slider.Value()) != 0;
}

float Read(const Slider& slider, Vector2 range) {
    return SliderValueSetter::GetSliderValueToAbs(slider, range.x, range.y);
}

}  // namespace

void TryvaneOptionWindowUI::Describe(Fields& fields) {
    fields("_bgmSlider", _bgmSlider);
    fields("_seSlider", _seSlider);
    fields("_leftRotationToggle", _leftRotationToggle);
    fields("_rightRotationToggle", _rightRotationToggle);
    fields("_tetriminoOffsetSlider", _tetriminoOffsetSlider);
    fields("_tetriminoLockToggle", _tetriminoLockToggle);
    fields("_tetriminoGridLockToggle", _tetriminoGridLockToggle);
    fields("_bgmToggle", _bgmToggle);
    fields("_seToggle", _seToggle);
    fields("_circleTouchGameOptionUI", _circleTouchGameOptionUI);
    fields.Method("OnChangeRotateDirection", this, &TryvaneOptionWindowUI::OnChangeRotateDirection);
}

void TryvaneOptionWindowUI::Awake() {
    for (const Ref<Toggle>& toggle : {_bgmToggle, _seToggle}) {
        toggle->OnValueChanged.AddListener(this,
                                           [this, toggle](bool) { OnToggleChangeValue(*toggle); });
    }
    for (const Ref<Slider>& slider : {_bgmSlider, _seSlider}) {
        slider->OnValueChanged.AddListener(this,
                                           [this, slider](float) { OnSliderChangeValue(*slider); });
    }
}

void TryvaneOptionWindowUI::OnEnable() {
    SpinPad(true);
    const GameOptionData& options = *Main::Instance()->GameOptionData;
    // Showing the record switches nothing off, so a volume switched off on another screen stays
    // to come back.
    _disableChangeValueEvent = true;
    for (const auto& [slider, toggle, volume] :
         {std::tuple(_bgmSlider, _bgmToggle, options.SoundVolume.BGM),
          std::tuple(_seSlider, _seToggle, options.SoundVolume.SE)}) {
        slider->SetNormalizedValue(volume);
        toggle->SetIsOn(IsAudible(*slider));
    }
    _disableChangeValueEvent = false;

    const TetriminoControlParam& control = options.TetriminoControlParam;
    _leftRotationToggle->SetIsOn(control.LeftRotate);
    _rightRotationToggle->SetIsOn(!control.LeftRotate);
    Show(*_tetriminoLockToggle, !control.UseLandingTime);
    Show(*_tetriminoGridLockToggle, control.GridLock);
    Show(*_circleTouchGameOptionUI->CircleScaleSlider(), control.ControllerSize,
         TetriminoControlParam::MinMaxControllerSize);
    Show(*_tetriminoOffsetSlider, control.Offset, TetriminoControlParam::MinMaxOffset);
}

void TryvaneOptionWindowUI::Update() {
    SoundManager& sound = *SoundManager::Instance();
    sound.SetVolumeData(SoundManager::TargetType::BGM, _bgmSlider->NormalizedValue());
    sound.SetVolumeData(SoundManager::TargetType::SE, _seSlider->NormalizedValue());
    SpinPad(_leftRotationToggle->IsOn());
}

void TryvaneOptionWindowUI::OnDisable() {
    // The window also goes with its scene and with the program, its object still shown: only
    // the player's closing it, which hides the object, keeps what the controls say.
    if (Object().IsActiveInHierarchy()) return;
    SpinPad(true);
    GameOptionData& options = *Main::Instance()->GameOptionData;
    options.SoundVolume.BGM = _bgmSlider->NormalizedValue();
    options.SoundVolume.SE = _seSlider->NormalizedValue();

    TetriminoControlParam& control = options.TetriminoControlParam;
    control.LeftRotate = _leftRotationToggle->IsOn();
    control.UseLandingTime = !_tetriminoLockToggle->IsOn();
    control.GridLock = _tetriminoGridLockToggle->IsOn();
    control.ControllerSize = Read(*_circleTouchGameOptionUI->CircleScaleSlider(),
                                  TetriminoControlParam::MinMaxControllerSize);
    control.Offset = Read(*_tetriminoOffsetSlider, TetriminoControlParam::MinMaxOffset);
    Main::Instance()->SaveGameOptionData();
}

void TryvaneOptionWindowUI::OnToggleChangeValue(const Toggle& sender) {
    if (_disableChangeValueEvent) return;
    _disableChangeValueEvent = true;
    const bool isMusic = &sender == _bgmToggle.Get();
    Slider& slider = *(isMusic ? _bgmSlider : _seSlider);
    float& volumeBeforeOff = VolumeSwitchedOff(isMusic);
    if (sender.IsOn()) {
        // A toggle that shows on over a silent slider would say the sound is back when it is not.
        slider.SetNormalizedValue(volumeBeforeOff != 0 ? volumeBeforeOff : 1);
    } else {
        volumeBeforeOff = slider.NormalizedValue();
        slider.SetValue(0);
    }
    _disableChangeValueEvent = false;
}

void TryvaneOptionWindowUI::OnSliderChangeValue(const Slider& sender) {
    if (_disableChangeValueEvent) return;
    _disableChangeValueEvent = true;
    const bool isMusic = &sender == _bgmSlider.Get();
    Toggle& toggle = *(isMusic ? _bgmToggle : _seToggle);
    const bool isAudible = IsAudible(sender);
    // Silenced by its slider, a sound has no volume of its own to come back to.
    if (toggle.IsOn() && !isAudible) VolumeSwitchedOff(isMusic) = 0;
    toggle.SetIsOn(isAudible);
    _disableChangeValueEvent = false;
}

void TryvaneOptionWindowUI::SpinPad(bool isLeft) const {
    using enum CircleTouchPadUI::RotateDirectionType;
    _circleTouchGameOptionUI->CircleTouchPadUI()->SetRotateDirection(isLeft ? LeftDirection
                                                                            : RightDirection);
}

}  // namespace Kovra
