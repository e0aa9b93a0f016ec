/*
 * Runs one timed pass of the cover effect by feeding the image's material a curve value each
 * frame. A flipped pass enables the image and touch blocking before it begins and leaves them on.
 * The unflipped pass that follows relies on that, and turns both off at its end.
 */
#include "foundation/transitions/Transition.h"

#include "engine/core/Fields.h"
#include "engine/core/Time.h"
#include "engine/render/assets/Material.h"
#include "engine/render/assets/Texture.h"
#include "engine/services/Screen.h"
#include "engine/ui/graphics/RawImage.h"

namespace Kovra {

void Transition::Describe(Fields& fields) {
    fields("IsFlip", IsFlip);
    fields("_defaultTimeScale", _defaultTimeScale);
    fields("_curve", _curve);
    fields("_gradationTexture", _gradationTexture);
    fields("TargetImage", TargetImage);
    fields("TransitionType", TransitionType);
}

void Transition::Start() {
    TargetImage->RaycastTarget = false;
}

float Transition::GetDeltaTime() const {
    return Time::DeltaTime() * _timeScale;
}

Routine Transition::Play() {
    if (IsFlip) Cover(true);
    _timeScale = OverrideTimeScale >= 0 ? OverrideTimeScale : _defaultTimeScale;
    TargetImage->Object().SetActive(true);

    const float from = IsFlip ? 1 : 0;
    // With a delta of 0.25, a flipped pass evaluates the curve at 0.75, 0.5, 0.25 and 0, and an
    // unflipped one at 0.25, 0.5, 0.75 and 1.
    for (float progress = 0; progress < 1;) {
        progress += GetDeltaTime();
        Show(_curve.Evaluate(std::abs(from - progress)));
        co_await NextFrame{};
    }
    if (!IsFlip) Cover(false);
}

void Transition::Cover(bool isCovering) const {
    TargetImage->SetEnabled(isCovering);
    TargetImage->RaycastTarget = isCovering;
}

void Transition::Show(float value) const {
    const std::shared_ptr<Material>& material = TargetImage->Material;
    if (!material) throw Error("{} has no material", TargetImage->Object().Path());

    // The shorter side's factor is above 1, so that the shader can keep the mask square.
    const Vector2 screen = Screen::Size();
    // A 1920 by 1080 screen gives (1, 1.78), so a value of 0.5 sends about (0.5, 0.5, 0.89, 0.5).
    const Vector2 aspect = std::max(screen.x, screen.y) / screen;
    material->SetTexture("_MainTex", TargetImage->Texture);
    material->SetTexture("_MaskTex", _gradationTexture);
    material->SetVector("_TransitValue", value * Vector4(1, 1, aspect.y, aspect.x));
}

}  // namespace Kovra
