/*
 * Shows a ripple where a finger goes down, from a small set of copies made once in Awake and
 * reused. Update turns the touch point into world space through the UI camera, has
 * PlayInputManagerEffect choose a copy, and then hides the copies that have run out.
 */
#include "presentation/effects/InputManagerEffect.h"

#include "board/input/InputManager.h"
#include "engine/animation/Animator.h"
#include "engine/core/Fields.h"
#include "engine/core/Template.h"
#include "engine/render/Camera.h"
#include "foundation/application/Main.h"
#include "foundation/cameras/CameraManager.h"

namespace Kovra {

namespace {

constexpr float RippleDepth = -50;

}  // namespace

bool InputManagerEffect::InputManagerEffectData::LoadEffect(SceneObject& owner,
                                                            std::string_view effectResourcesPath) {
    const auto source = Resources::TryLoad<Template>(effectResourcesPath);
    if (!source) return false;
    Effect = Instantiate(source, &owner);
    Effect->LocalScale = Vector3(1);
    Effect->SetActive(false);
    EffectAnimator = Effect->GetComponent<Animator>();
    return EffectAnimator != nullptr;
}

void InputManagerEffect::InputManagerEffectData::PlayEffect(Vector3 worldPosition) const {
    // Off and on again, so that a copy still on show is activated afresh.
    Effect->SetActive(false);
    Effect->SetActive(true);
    EffectAnimator->Play("TapEffect");
    Effect->SetPosition(worldPosition);
}

void InputManagerEffect::InputManagerEffectData::Update() const {
    if (IsEnd()) Effect->SetActive(false);
}

bool InputManagerEffect::InputManagerEffectData::IsEnd() const {
    return EffectAnimator->IsActiveAndEnabled() &&
           EffectAnimator->CurrentState().NormalizedTime >= 1;
}

void InputManagerEffect::Describe(Fields& fields) {
    fields("_cacheCountMax", _cacheCountMax);
}

void InputManagerEffect::Awake() {
    for (int i = 0; i < _cacheCountMax; ++i) {
        // A copy that fails to load is left out, so the list can be shorter than _cacheCountMax,
        // or empty.
        if (InputManagerEffectData ripple; ripple.LoadEffect(Object(), EFFECT_PATH)) {
            _effectDataList.push_back(ripple);
        }
    }
}

void InputManagerEffect::Update() {
    const auto input = InputManager::Instance();
    const Main* main = Main::Instance();
    const auto camera =
        main ? main->CameraManager->TryGetCamera(CameraManager::CameraType::UI) : nullptr;
    if (input && camera && input->IsTouchDown(0)) {
        const Vector2 finger = camera->ScreenToWorldPoint(input->GetOriginalTouchStartPosition(0));
        PlayInputManagerEffect({finger, RippleDepth});
    }
    // Comes after the touch: a copy that has just run out still passes IsEnd above and can be
    // taken before it is hidden.
    for (const InputManagerEffectData& ripple : _effectDataList) ripple.Update();
}

void InputManagerEffect::PlayInputManagerEffect(Vector3 tartgetPosition) {
    if (_effectDataList.empty()) return;
    // A hidden copy isn't found here, since IsEnd asks for an active one; it gets its turn through
    // the cycle. With two copies and index 0, the first tap takes 1 and the next, if none has just
    // ended, 0.
    const auto ended = std::ranges::find_if(_effectDataList, &InputManagerEffectData::IsEnd);
    _lastPlayIndex = ended != _effectDataList.end()
                         ? ended - _effectDataList.begin()
                         : (_lastPlayIndex + 1) % std::ssize(_effectDataList);
    _effectDataList[_lastPlayIndex].PlayEffect(tartgetPosition);
}

}  // namespace Kovra
