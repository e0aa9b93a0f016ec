/*
 * Animates a toggle between two resting looks, each made of a handle position, two icon alphas and
 * a background colour. A change of value reaches Switch() through the listener, which starts a
 * routine that blends from what is on screen to the look for the new value. Inialize() has to run
 * before any look is shown, since it fills the handle positions that RestingLook() reads.
 */
#include "presentation/controls/ToggleSwitch.h"

#include "engine/core/Fields.h"
#include "engine/ui/canvas/CanvasGroup.h"
#include "engine/ui/canvas/RectTransform.h"
#include "engine/ui/graphics/Image.h"
#include "foundation/clocks/Timer.h"

namespace Kovra {

void ToggleSwitch::Describe(Fields& fields) {
    Toggle::Describe(fields);
    fields("_offColorBackGround", _offColorBackGround);
    fields("_onColorBackGround", _onColorBackGround);
    fields("_backGroundImage", _backGroundImage);
    fields("_transitionSpeed", _transitionSpeed);
    fields("_handleRectTransform", _handleRectTransform);
    fields("_onIconObject", _onIconObject);
    fields("_offIconObject", _offIconObject);
}

void ToggleSwitch::Awake() {
    Transition = TransitionType::None;
    Toggle::Awake();
    OnValueChanged.AddListener(this, [this](bool) { Switch(); });
}

void ToggleSwitch::OnPointerClick(const PointerEvent& event) {
    // A tap is dropped while a transition is held, so it can't reverse the handle midway.
    if (!_transition) Toggle::OnPointerClick(event);
}

void ToggleSwitch::SetValueOnDirect(bool isOn) {
    // The flag makes Switch() return when SetIsOn() calls the listener. Inialize() then shows the
    // new value at once, and also stops an animation already under way.
    _disableTransition = true;
    SetIsOn(isOn);
    Inialize();
    _disableTransition = false;
}

void ToggleSwitch::Inialize() {
    StopRoutine(_transition);
    // A switch 100 wide with a handle 40 wide gives 30: the handle rests at x = 30 when on and at
    // -30 when off, keeping its y and z.
    const float reach = (Rectangle().Width() - _handleRectTransform->Width()) / 2;
    const Vector3 at = _handleRectTransform->Object().LocalPosition;
    _handlePositionArray = {Vector3(reach, at.y, at.z), Vector3(-reach, at.y, at.z)};
    Show(RestingLook());
}

void ToggleSwitch::Switch() {
    if (_disableTransition) return;
    StopRoutine(_transition);
    _transition = StartRoutine(Transtion());
}

Routine ToggleSwitch::Transtion() {
    // Starting from the current look, not from the opposite resting one, avoids a jump when a
    // running animation is replaced.
    const Look from{_handleRectTransform->Object().LocalPosition, GetIconAlpha(_onIconObject),
                    GetIconAlpha(_offIconObject), GetImageColor(_backGroundImage)};
    const Look to = RestingLook();
    Timer clock;
    // A speed of 2 takes half a second. At 0 or below the loop is skipped and the final look
    // appears immediately.
    for (float progress = 0; progress < 1 && _transitionSpeed > 0;) {
        Show({Lerp(from.HandlePosition, to.HandlePosition, progress),
              Lerp(from.OnAlpha, to.OnAlpha, progress), Lerp(from.OffAlpha, to.OffAlpha, progress),
              Lerp(from.Background, to.Background, progress)});
        progress += clock.DeltaTime() * _transitionSpeed;
        clock.Update();
        co_await NextFrame{};
    }
    // The loop stops without drawing progress 1, so this sets the exact end values.
    Show(to);
}

ToggleSwitch::Look ToggleSwitch::RestingLook() const {
    if (IsOn()) return {_handlePositionArray[0], 1, 0, _onColorBackGround};
    return {_handlePositionArray[1], 0, 1, _offColorBackGround};
}

void ToggleSwitch::Show(const Look& look) const {
    _handleRectTransform->Object().LocalPosition = look.HandlePosition;
    SetIconAlpha(_onIconObject, look.OnAlpha);
    SetIconAlpha(_offIconObject, look.OffAlpha);
    SetImageColor(_backGroundImage, look.Background);
}

bool ToggleSwitch::SetIconAlpha(SceneObject* icon, float alpha) {
    if (!icon) return false;
    // The icon stays active even at alpha 0; only its CanvasGroup hides it.
    icon->SetActive(true);
    const auto group = icon->GetComponent<CanvasGroup>();
    if (group) group->Alpha = alpha;
    return group != nullptr;
}

float ToggleSwitch::GetIconAlpha(const SceneObject* icon) {
    const auto group = icon ? icon->GetComponent<CanvasGroup>() : nullptr;
    return group ? group->Alpha : 0;
}

void ToggleSwitch::SetImageColor(Image* image, Color color) {
    if (image) image->Color = color;
}

Color ToggleSwitch::GetImageColor(const Image* image) {
    return image ? image->Color : Color{};
}

}  // namespace Kovra
