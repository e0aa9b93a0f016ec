#pragma once

#include <string_view>
#include <vector>

#include "engine/core/Component.h"

namespace Kovra {

/// One shake of a camera: noise under an envelope, on frame time. It starts when it wakes.
class CameraShake : public Component {
public:
    enum class ShakeType { Constant, EaseIn, EaseOut, EaseInOut };
    enum class NoiseType { Perlin, Sin };

    ShakeType Shake = ShakeType::EaseOut;
    NoiseType Noise = NoiseType::Perlin;
    /// In world units.
    Vector3 MoveExtents;
    /// In degrees.
    Vector3 RotateExtents;
    /// How far the noise's input moves in a second.
    float Speed = 0;
    /// In seconds; -1 shakes until `Finish`.
    float Duration = 0;

    void Describe(Fields& fields) override;

    /// Progress from 0 to 1, fast at first.
    float GetT() const;
    bool IsDone() const { return !_loop && GetT() >= 1; }
    static float ApplyEaseOutSin(float start, float end, float value);

    /// The amplitude at this moment.
    Vector3 AdjustExtents(Vector3 extents, ShakeType shakeType) const;
    Vector3 ApplyNoise(Vector3 target, Vector3 amplitude) const;
    Matrix4 ComputeMatrix() const;

    /// Lets a long or looping shake die away; a short one is left to end by itself.
    void Finish(bool immediate);

protected:
    void Awake() override;

private:
    static constexpr float _kTransitionDuration = 1;
    static constexpr float _kSeedRange = 1000;

    Vector3 _seed;
    double _startTime = 0;
    bool _loop = false;
};

/// Composes the running shakes into the view of the camera on its object.
class CameraShakeManager : public Component {
public:
    Ref<Engine::Camera> Camera() const;

    /// Starts the shake of the template at that path; null when there is none. Every shake is
    /// destroyed when it has ended, whatever `IsAutoDelete` says.
    Ref<CameraShake> Play(std::string_view name, bool IsAutoDelete);
    void Stop(CameraShake* shake, bool immediate);
    void StopAll(bool immediate);

protected:
    void LateUpdate() override;

private:
    std::vector<Ref<CameraShake>> _activeShakes;
};

}  // namespace Kovra
