#pragma once

#include <memory>
#include <optional>
#include <random>
#include <vector>

#include "engine/render/DrawList.h"
#include "engine/render/Renderer.h"
#include "engine/render/particles/ParticleSettings.h"

namespace Kovra::Engine {

/// Emits, moves and draws small sprites: bursts, sparkles, trails. It runs on frame time and has
/// its own random generator, so it never disturbs a game's. `Play`, `Pause`, `Stop` and `Clear`
/// also reach the systems below its object.
class ParticleSystem : public Renderer {
public:
    ParticleSettings Settings;
    /// For a system whose settings list no sprites; with neither, particles are plain squares.
    std::shared_ptr<Engine::Sprite> Sprite;
    /// Tints all particles, the living ones too.
    Engine::Color Color;
    BlendMode Blend = BlendMode::Alpha;
    /// While false, time passes but nothing new is born.
    bool IsEmissionEnabled = true;

    void Describe(Fields& fields) override;
    void Draw(DrawList& list) override;

    /// Resumes after a pause; otherwise starts a round, unless one is under way.
    void Play();
    void Pause();
    /// Ends the emission; living particles go on.
    void Stop();
    void Clear();
    /// Adds particles at once.
    void Emit(int count);

    /// Not paused, and either emitting or with living particles.
    bool IsPlaying() const { return !_isPaused && IsAlive(); }
    bool IsPaused() const { return _isPaused; }
    bool IsAlive() const { return _isEmitting || !_particles.empty(); }
    int ParticleCount() const { return static_cast<int>(_particles.size()); }

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void Animate() override;

private:
    struct Particle {
        Vector2 Position;
        Vector2 Velocity;
        float Age = 0;
        float Lifetime = 0;
        float Size = 0;
        /// In radians.
        float Rotation = 0;
        float Spin = 0;
        float Phase = 0;
        Engine::Color Tint;
        std::size_t SpriteIndex = 0;

        /// From -1 to 1, out of step with the other particles.
        float Wave(float cyclesPerSecond) const;
    };

    template <class Action>
    void ForEachSystem(Action action);
    bool IsAnySystemAlive();
    void Restart();
    void Prewarm();
    void Simulate(float step);
    void MoveParticles(float step);
    void EmitOverTime(float step);
    void EmitBursts(float from, float to);
    void EmitAlongPath();
    /// `shift` moves a world-space particle back along the object's path.
    void Spawn(int count, Vector2 shift = {});
    Vector2 RandomPlace();
    float Random(Vector2 range);
    Engine::Color TintOf(const Particle& particle) const;
    void DrawParticle(DrawList& list, const Particle& particle, float scale) const;

    std::minstd_rand _random;
    std::vector<Particle> _particles;
    bool _isEmitting = false;
    bool _isPaused = false;
    bool _needsPrewarm = false;
    bool _hasPlayed = false;
    /// Disabled on an active object: hidden and frozen, to go on when it is enabled again.
    bool _isSuspended = false;
    /// Into the current round; negative during the delay.
    float _time = 0;
    /// The fractions of a particle that the two rates have earned.
    float _owedByTime = 0;
    float _owedByDistance = 0;
    std::optional<Vector2> _lastPosition;
};

}  // namespace Kovra::Engine
