/*
 * Shakes a camera by composing noise matrices into its view. `Play` copies a template under the
 * manager's object, and the copy's shake takes its start time and seeds as it wakes. In
 * `LateUpdate` the manager multiplies the running shakes together, destroys those that are done
 * and sets the camera's view override. Stopping only shortens a shake; its removal is left to that
 * same pass.
 */
#include "presentation/camera/CameraShake.h"

#include <numbers>
#include <ranges>

#include <glm/ext/matrix_transform.hpp>
#include <glm/gtc/noise.hpp>

#include "engine/core/Fields.h"
#include "engine/core/Template.h"
#include "engine/core/Time.h"
#include "engine/render/Camera.h"
#include "foundation/random/RandomProvider.h"

namespace Kovra {

void CameraShake::Describe(Fields& fields) {
    fields("_shake", Shake);
    fields("_noise", Noise);
    fields("_moveExtents", MoveExtents);
    fields("_rotateExtents", RotateExtents);
    fields("_speed", Speed);
    fields("_duration", Duration);
}

void CameraShake::Awake() {
    _startTime = Time::Now();
    IRandom& random = RandomProvider::Instance()->GetThreadRandom();
    // A seed for each axis keeps the three from moving in unison, and two shakes from moving
    // alike.
    for (int axis = 0; axis < 3; ++axis) _seed[axis] = random.Range(0.0f, _kSeedRange);
    // The -1 is replaced because `GetT` divides by the duration. A loop's envelope thus runs for
    // one second and then holds its end value.
    _loop = Duration == -1;
    if (_loop) Duration = 1;
}

float CameraShake::GetT() const {
    const auto elapsed = static_cast<float>(Time::Now() - _startTime);
    // Halfway through, this is sin(45°), about 0.71. A duration of 0 counts as over at once.
    return ApplyEaseOutSin(0, 1, Duration > 0 ? Clamp01(elapsed / Duration) : 1);
}

float CameraShake::ApplyEaseOutSin(float start, float end, float value) {
    return start + (end - start) * std::sin(value * std::numbers::pi_v<float> / 2);
}

Vector3 CameraShake::AdjustExtents(Vector3 extents, ShakeType shakeType) const {
    const float t = GetT();
    switch (shakeType) {
        case ShakeType::EaseIn:
            return extents * t;
        case ShakeType::EaseOut:
            return extents * (1 - t);
        case ShakeType::EaseInOut:
            // Peaks at half the extents, where `t` is 0.5. As `t` is eased, that comes after a
            // third of the duration.
            return extents * std::min(t, 1 - t);
        default:
            return extents;
    }
}

Vector3 CameraShake::ApplyNoise(Vector3 target, Vector3 amplitude) const {
    if (Noise == NoiseType::Sin) return amplitude * glm::sin(target);
    // This noise runs from -1 to 1 already.
    const auto perlin = [](float at) { return glm::perlin(Vector2(at)); };
    return amplitude * Vector3(perlin(target.x), perlin(target.y), perlin(target.z));
}

Matrix4 CameraShake::ComputeMatrix() const {
    // One input drives both movement and rotation, so a shift along an axis and the turn about it
    // follow the same noise.
    const Vector3 input = (_seed + static_cast<float>(Time::Now())) * Speed;
    const Vector3 angles = glm::radians(ApplyNoise(input, AdjustExtents(RotateExtents, Shake)));
    Matrix4 matrix =
        glm::translate(Matrix4(1), ApplyNoise(input, AdjustExtents(MoveExtents, Shake)));
    matrix = glm::rotate(matrix, angles.y, {0, 1, 0});
    matrix = glm::rotate(matrix, angles.x, {1, 0, 0});
    return glm::rotate(matrix, angles.z, {0, 0, 1});
}

void CameraShake::Finish(bool immediate) {
    // Covers a second call too, since the first one leaves the duration at the transition's length
    // and the loop off.
    if (!_loop && Duration <= _kTransitionDuration) return;
    _loop = false;
    Shake = ShakeType::EaseOut;
    Duration = _kTransitionDuration;
    // The fade starts again from the full extents. Backdating it by its whole length makes the
    // shake done by the next `LateUpdate`.
    _startTime = Time::Now() - (immediate ? _kTransitionDuration : 0);
}

Ref<Camera> CameraShakeManager::Camera() const {
    return GetComponent<Engine::Camera>();
}

Ref<CameraShake> CameraShakeManager::Play(std::string_view name, bool /*IsAutoDelete*/) {
    const auto source = Resources::TryLoad<Template>(name);
    if (!source) return nullptr;
    const Ref<SceneObject> copy = Instantiate(source, &Object());
    const auto shake = copy->GetComponent<CameraShake>();
    if (shake) {
        _activeShakes.push_back(shake);
    } else {
        Destroy(copy);
    }
    return shake;
}

void CameraShakeManager::Stop(CameraShake* shake, bool immediate) {
    if (shake) shake->Finish(immediate);
}

void CameraShakeManager::StopAll(bool immediate) {
    for (const auto& shake : _activeShakes) Stop(shake, immediate);
}

void CameraShakeManager::LateUpdate() {
    if (_activeShakes.empty()) return;
    Matrix4 offset(1);
    // Matrices are taken before the erasing, so a shake still counts in the frame that removes it
    // if others remain.
    for (const auto& shake : _activeShakes | std::views::reverse) offset *= shake->ComputeMatrix();
    std::erase_if(_activeShakes, [](const Ref<CameraShake>& shake) {
        if (shake->IsDone()) Destroy(&shake->Object());
        return shake->IsDone();
    });

    Engine::Camera& camera = *Camera();
    // Leaves the view unshaken in the frame in which the last shake ends. Later frames return
    // early and don't touch the override.
    camera.ViewOverride.reset();
    // The offset stands on the left, so shakes act along the camera's axes and not the world's.
    if (!_activeShakes.empty()) camera.ViewOverride = offset * camera.ViewMatrix();
}

}  // namespace Kovra
