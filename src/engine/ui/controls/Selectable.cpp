/*
 * Keeps a press flag and a spring that follows it, and turns the spring's position into the tint
 * and scale of the target graphic. Pointer calls set the flag, LateUpdate advances the spring and
 * ShowState draws it. A derived control that overrides these methods has to call the base versions
 * to keep this going.
 */
#include "engine/ui/controls/Selectable.h"

#include "engine/core/Fields.h"
#include "engine/core/Time.h"
#include "engine/ui/canvas/CanvasGroup.h"
#include "engine/ui/canvas/RectTransform.h"
#include "engine/ui/graphics/Text.h"

namespace Kovra::Engine {

namespace {

/// The spring under the finger: it settles in a quarter of a second, with one small bounce.
constexpr float Stiffness = 900;
constexpr float Damping = 26;
/// A longer step would make the spring fly apart.
constexpr float MaxSpringStep = 1.0f / 50;
constexpr float RestThreshold = 0.002f;

}  // namespace

void Selectable::Describe(Fields& fields) {
    fields("interactable", Interactable);
    fields("transition", Transition);
    fields("targetGraphic", TargetGraphic);
    fields("pressedTint", PressedTint);
    fields("disabledTint", DisabledTint);
    fields("pressedScale", PressedScale);
    fields("sound", Sound);
}

bool Selectable::IsInteractable() const {
    return Interactable && CanvasGroup::EffectOn(Object()).Interactable;
}

RectTransform& Selectable::Rectangle() const {
    return RectTransform::Beside(*this);
}

std::string Selectable::Caption() const {
    const Text* label = Object().GetComponentInChildren<Text>();
    return label ? label->Value : "";
}

void Selectable::OnPointerDown(const PointerEvent&) {
    // A control that can't be used still receives the press, but doesn't show it.
    _isPressed = IsInteractable();
}

void Selectable::OnPointerUp(const PointerEvent&) {
    _isPressed = false;
}

void Selectable::OnDisable() {
    _isPressed = false;
    // Drops the spring at once, so the control doesn't come back half pressed.
    _give = _giveSpeed = 0;
    ShowState();
}

void Selectable::LateUpdate() {
    const float target = _isPressed ? 1 : 0;
    const float step = std::min(Time::DeltaTime(), MaxSpringStep);
    // The speed is updated first, and the new speed moves the position. From rest, a press with a
    // step of 1/60 s gives speed 900 / 60 = 15 and position 0.25.
    _giveSpeed += ((target - _give) * Stiffness - _giveSpeed * Damping) * step;
    _give += _giveSpeed * step;
    // Distance and movement both count, since a swinging spring passes its target at speed.
    if (std::abs(target - _give) + std::abs(_giveSpeed * step) < RestThreshold) {
        _give = target;
        _giveSpeed = 0;
    }
    ShowState();
}

void Selectable::PlaySound() const {
    if (!Sound.empty()) EventSystem::Get().SoundRequested.Invoke(Sound);
}

void Selectable::ShowState() {
    if (Transition == TransitionType::None || !TargetGraphic) return;
    TargetGraphic->Tint = Interactable ? Lerp(Color{}, PressedTint, _give) : DisabledTint;
    if (PressedScale == 1) return;
    // With a PressedScale of 0.9, half pressed gives 0.95.
    const float scale = 1 + (PressedScale - 1) * _give;
    TargetGraphic->Object().LocalScale = Vector3(scale, scale, 1);
}

}  // namespace Kovra::Engine
