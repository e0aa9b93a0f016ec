/*
 * Emits, moves and draws particles. `Animate` advances a playing system by the frame's time:
 * living particles move first, then new ones are born from distance travelled, rate and bursts,
 * all through `Spawn`, which enforces the limit. `Restart` resets the clock and the fractions of
 * particles still owed, which carry over between steps. Particles live in world space or in the
 * object's own, and simulation, spawning and drawing must agree on which. `Play`, `Pause`, `Stop`
 * and `Clear` act through `ForEachSystem`, whereas `Emit` concerns this system alone.
 */
#include "engine/render/particles/ParticleSystem.h"

#include <numbers>

#include "engine/core/Fields.h"
#include "engine/core/Time.h"
#include "engine/render/assets/Sprite.h"

namespace Kovra::Engine {

namespace {

constexpr float FullTurn = 2 * std::numbers::pi_v<float>;

Vector2 Heading(float radians) {
    return {std::cos(radians), std::sin(radians)};
}

/// Turns `vector` by the angle of the unit vector `heading`.
Vector2 Turn(Vector2 vector, Vector2 heading) {
    return {vector.x * heading.x - vector.y * heading.y,
            vector.x * heading.y + vector.y * heading.x};
}

float FactorAt(const Curve& curve, float life) {
    return curve.Keys.empty() ? 1 : curve.Evaluate(life);
}

Color GradientAt(const std::vector<Color>& colors, float life) {
    if (colors.empty()) return {};
    // With three colours, a life of 0.75 gives place 1.5, halfway between the second and third. At
    // a life of 1 the index is already the last, hence the `min` below.
    const float place = Clamp01(life) * (colors.size() - 1);
    const auto index = static_cast<std::size_t>(place);
    return Lerp(colors[index], colors[std::min(index + 1, colors.size() - 1)], place - index);
}

/// Takes the whole part out of `owed`.
int Collect(float& owed) {
    // 2.7 owed yields 2 particles and leaves 0.7 for later steps.
    const float whole = std::floor(owed);
    owed -= whole;
    return static_cast<int>(whole);
}

}  // namespace

void ParticleSystem::Describe(Fields& fields) {
    Renderer::Describe(fields);
    fields("sprite", Sprite);
    fields("color", Color);
    fields("alpha", Color.a);
    fields("blend", Blend);
    fields("emission", IsEmissionEnabled);
    Settings.Describe(fields);
    fields.Method("Play", this, &ParticleSystem::Play);
    fields.Method("Stop", this, &ParticleSystem::Stop);
    fields.Method("Clear", this, &ParticleSystem::Clear);
    fields.Method("Emit", this, &ParticleSystem::Emit);
}

template <class Action>
void ParticleSystem::ForEachSystem(Action action) {
    for (const auto& system : Object().GetComponentsInChildren<ParticleSystem>()) action(*system);
}

void ParticleSystem::Play() {
    // Read before the loop, which clears the flags. Resuming restarts no system, not even one that
    // had stopped emitting.
    const bool resumes = _isPaused;
    ForEachSystem([resumes](ParticleSystem& system) {
        system._isPaused = false;
        if (!resumes && !system._isEmitting) system.Restart();
    });
}

void ParticleSystem::Pause() {
    ForEachSystem([](ParticleSystem& system) { system._isPaused = true; });
}

void ParticleSystem::Stop() {
    ForEachSystem([](ParticleSystem& system) {
        // Living particles stay, unlike in `Clear`.
        system._isEmitting = false;
        system._isPaused = false;
    });
}

void ParticleSystem::Clear() {
    ForEachSystem([](ParticleSystem& system) { system._particles.clear(); });
}

void ParticleSystem::Emit(int count) {
    // Works even while emission is disabled, and leaves the clock and the owed fractions alone.
    Spawn(count);
}

void ParticleSystem::Awake() {
    // Neighbouring seeds would start this small generator on much the same numbers.
    std::seed_seq seed{CreationOrder()};
    _random.seed(seed);
}

void ParticleSystem::OnEnable() {
    if (Settings.PlaysOnEnable && !_isSuspended) Restart();
}

void ParticleSystem::OnDisable() {
    // If the object is still active, only this component was disabled: particles and state are
    // kept, and `OnEnable` won't restart. If the object itself went inactive, everything is
    // dropped.
    _isSuspended = Object().IsActiveInHierarchy();
    if (_isSuspended) return;
    _particles.clear();
    _isEmitting = false;
    _isPaused = false;
}

void ParticleSystem::Animate() {
    if (IsPlaying()) {
        // Left until now so that whoever made the object has had time to place it.
        if (std::exchange(_needsPrewarm, false)) Prewarm();
        Simulate(Time::DeltaTime());
        _hasPlayed = true;
    }
    // `_hasPlayed` keeps a system that hasn't started from destroying its object. The search
    // through the other systems comes last, so it runs only once this one is done.
    if (Settings.DestroysWhenDone && _hasPlayed && !IsAlive() && !IsAnySystemAlive()) {
        Destroy(&Object());
    }
}

bool ParticleSystem::IsAnySystemAlive() {
    bool isAlive = false;
    ForEachSystem([&](const ParticleSystem& system) { isAlive |= system.IsAlive(); });
    return isAlive;
}

void ParticleSystem::Prewarm() {
    constexpr float Step = 0.1f;
    // The ends of a range may come in either order.
    const float longestLife = std::max(Settings.LifetimeRange.x, Settings.LifetimeRange.y);
    // A longest life of 0.25 takes three steps, 0.3 seconds in all.
    for (float time = 0; time < longestLife; time += Step) Simulate(Step);
}

void ParticleSystem::Restart() {
    _isEmitting = true;
    _needsPrewarm = Settings.Prewarms;
    // The clock runs up from below zero: a delay of 2 starts it at -2, and nothing is emitted
    // until it passes 0.
    _time = -Settings.Delay;
    _owedByTime = 0;
    _owedByDistance = 0;
    // Otherwise the way moved since the last run would be filled with particles.
    _lastPosition.reset();
}

void ParticleSystem::Simulate(float step) {
    // Moving comes first so that particles born in this step don't age in it.
    MoveParticles(step);
    if (!_isEmitting) return;
    if (_time >= 0 && Settings.RatePerDistance > 0) EmitAlongPath();
    EmitOverTime(step);
}

void ParticleSystem::MoveParticles(float step) {
    // Exponential damping makes drag independent of the frame rate: two half steps slow a particle
    // as much as one whole step.
    const float damping = std::exp(-Settings.Drag * step);
    const Vector2 orbit = Heading(glm::radians(Settings.Orbit) * step);
    const Vector2 origin = Settings.UsesWorldSpace ? Vector2(Object().Position()) : Vector2();
    for (Particle& particle : _particles) {
        particle.Age += step;
        // The velocity turns along with the position below, so flight directions swing round with
        // the orbit.
        particle.Velocity = Turn((particle.Velocity + Settings.Gravity * step) * damping, orbit);
        particle.Position =
            origin + Turn(particle.Position - origin, orbit) + particle.Velocity * step;
        particle.Rotation += particle.Spin * step;
    }
    std::erase_if(_particles, [](const Particle& each) { return each.Age >= each.Lifetime; });
}

void ParticleSystem::EmitOverTime(float step) {
    // With a duration of 0, a looping system would never get out of the loop below.
    constexpr float ShortestRound = 0.01f;
    const float duration = std::max(Settings.Duration, ShortestRound);
    float from = _time;
    _time += step;
    // Each pass handles the part of the step within one round. With a duration of 1, a step of 0.3
    // from 0.9 covers 0.9 to 1, then 0 to 0.2 of the next round.
    while (true) {
        const float to = std::min(_time, duration);
        if (IsEmissionEnabled && to > 0) {
            EmitBursts(from, to);
            // Leaves out the delay: from -0.1 to 0.2, only 0.2 seconds count.
            _owedByTime += Settings.Rate * (to - std::max(from, 0.0f));
            Spawn(Collect(_owedByTime));
        }
        if (_time < duration) return;
        _isEmitting = Settings.Loops;
        if (!_isEmitting) return;
        from = 0;
        _time -= duration;
    }
}

void ParticleSystem::EmitBursts(float from, float to) {
    // Holds once a round. The caller requires `to` above 0, so a step of no length at time 0
    // doesn't fire the burst early and then again.
    if (from <= 0) Spawn(Settings.StartBurst);
    for (const ParticleSettings::Burst& burst : Settings.Bursts) {
        // The end is excluded, so a burst on the border of two steps fires once, in the later one.
        // One timed at the round's end or beyond doesn't fire.
        if (burst.Time >= from && burst.Time < to) Spawn(burst.Count);
    }
}

void ParticleSystem::EmitAlongPath() {
    const Vector2 position = Object().Position();
    const Vector2 back = _lastPosition.value_or(position) - position;
    // Updated even while emission is disabled, so that switching it on doesn't fill the way made
    // meanwhile.
    _lastPosition = position;
    if (!IsEmissionEnabled) return;
    _owedByDistance += Settings.RatePerDistance * glm::length(back);
    // The cap keeps a long jump from running the loop for particles that would find no room. Those
    // above it are dropped, not owed.
    const int count = std::min(Collect(_owedByDistance), Settings.MaxParticles);
    // Spreads the particles over the way, oldest first: four are set back by 3/4, 2/4, 1/4 and 0
    // of it.
    for (int i = count - 1; i >= 0; --i) Spawn(1, back * (static_cast<float>(i) / count));
}

void ParticleSystem::Spawn(int count, Vector2 shift) {
    // A full system or a negative count yields nothing.
    count = std::min(count, Settings.MaxParticles - ParticleCount());
    if (count <= 0) return;
    const Matrix4 toSpace = Settings.UsesWorldSpace ? Object().WorldMatrix() : Matrix4(1);
    for (int i = 0; i < count; ++i) {
        const Vector2 place = RandomPlace();
        // Each particle of a burst takes its own sector, so that no side stays bare.
        const float sector = (i + Random({0, 1})) / count - 0.5f;
        // Of four particles, the first has a sector from -0.5 to -0.25, a quarter of the spread. A
        // place at the very centre has no direction away from it and can't be normalized, so it
        // takes this heading even when radial.
        const Vector2 heading =
            Settings.IsRadial && place != Vector2()
                ? glm::normalize(place)
                : Heading(glm::radians(Settings.Direction + Settings.Spread * sector));

        Particle& particle = _particles.emplace_back();
        particle.Position = toSpace * Vector4(place, 0, 1);
        // `shift` is a world distance, so it has no meaning in the object's own space.
        if (Settings.UsesWorldSpace) particle.Position += shift;
        // The 0 as fourth component keeps the object's position out of the velocity; its rotation
        // and scale still apply.
        particle.Velocity = toSpace * Vector4(heading * Random(Settings.SpeedRange), 0, 0);
        particle.Lifetime = Random(Settings.LifetimeRange);
        particle.Size = Random(Settings.SizeRange);
        particle.Rotation = glm::radians(Random(Settings.RotationRange));
        particle.Spin = glm::radians(Random(Settings.SpinRange));
        // A random phase keeps the particles from swaying, twinkling and fluttering in unison.
        particle.Phase = Random({0, FullTurn});
        // Kept as a raw number and reduced to the list's length only when drawn, so the sprites
        // may change meanwhile.
        particle.SpriteIndex = _random();
        if (!Settings.Colors.empty()) {
            particle.Tint = Settings.Colors[_random() % Settings.Colors.size()];
        }
    }
}

Vector2 ParticleSystem::RandomPlace() {
    const Vector2 half = Settings.ShapeSize / 2.0f;
    const float first = Random({-1, 1});
    const float second = Random({-1, 1});
    switch (Settings.Shape) {
        case EmitterShape::Point:
            break;
        case EmitterShape::Disc:
            // The root evens out the density: area grows with the square of the radius, so without
            // it particles would crowd at the centre.
            return half * Heading(first * FullTurn) * std::sqrt(std::abs(second));
        case EmitterShape::Ring:
            return half * Heading(first * FullTurn);
        case EmitterShape::Box:
            return half * Vector2(first, second);
        case EmitterShape::Frame: {
            // Picks a side in proportion to its length. For a frame of 30 x 10, the level sides
            // are taken when |second| * 20 < 15, which is 75% of the time, as they make up 60 of
            // the 80 units around. The sign then picks one of the two.
            const bool isOnLevelSide = std::abs(second) * (half.x + half.y) < half.x;
            const float side = std::copysign(1.0f, second);
            return half * (isOnLevelSide ? Vector2(first, side) : Vector2(side, first));
        }
    }
    return {};
}

float ParticleSystem::Random(Vector2 range) {
    return Lerp(range.x, range.y, std::uniform_real_distribution<float>()(_random));
}

void ParticleSystem::Draw(DrawList& list) {
    // These positions are already in world space, so the object's transform mustn't be applied
    // again.
    if (Settings.UsesWorldSpace) list.SetTransform(Matrix4(1));
    // The object's scale sizes even those particles that no longer follow it.
    const float scale = Settings.UsesWorldSpace ? std::abs(Object().WorldScale().x) : 1;
    for (const Particle& particle : _particles) DrawParticle(list, particle, scale);
}

Color ParticleSystem::TintOf(const Particle& particle) const {
    const float life = particle.Age / particle.Lifetime;
    Engine::Color tint = Color * particle.Tint * GradientAt(Settings.ColorOverLife, life);
    tint.a *= FactorAt(Settings.AlphaOverLife, life);
    // The wave runs from -1 to 1, so alpha flickers between 0.2 and 1 times its value.
    if (Settings.Twinkle > 0) tint.a *= 0.6f + 0.4f * particle.Wave(Settings.Twinkle);
    return tint;
}

void ParticleSystem::DrawParticle(DrawList& list, const Particle& particle, float scale) const {
    const auto& sprites = Settings.Sprites;
    const Engine::Sprite* sprite =
        (sprites.empty() ? Sprite : sprites[particle.SpriteIndex % sprites.size()]).get();
    Vector2 size(scale * particle.Size *
                 FactorAt(Settings.SizeOverLife, particle.Age / particle.Lifetime));
    // Keeps the sprite's proportions: a 32 x 16 sprite drawn 10 wide is 5 high.
    if (sprite) size.y *= sprite->Size().y / sprite->Size().x;
    // The height passes through zero and turns negative, which shows the sprite upside down.
    if (Settings.Flutter > 0) size.y *= particle.Wave(Settings.Flutter);

    Vector2 heading = Heading(particle.Rotation);
    const float speed = glm::length(particle.Velocity);
    // A particle at rest has no direction to divide out, and one scaled to nothing mustn't regain
    // a length.
    if (Settings.Stretch > 0 && speed > 0 && scale > 0) {
        heading = particle.Velocity / speed;
        size.x += speed * Settings.Stretch;
    }

    Vector2 centre = particle.Position;
    // Sway shifts only the drawn place; the simulated position is untouched.
    if (Settings.Sway != 0) centre.x += Settings.Sway * particle.Wave(Settings.SwayRate);
    const Rect uv = sprite ? sprite->Uv() : Rect{0, 0, 1, 1};
    const Vector2 pivot = sprite ? sprite->Pivot : Vector2(0.5f);
    std::array<Vertex, 4> quad;
    for (int i = 0; i < 4; ++i) {
        // Runs through (0, 0), (1, 0), (0, 1), (1, 1), the order that `QuadIndices` has to match.
        // Subtracting the pivot below makes it the point that the sprite turns about.
        const Vector2 corner(i % 2, i / 2);
        quad[i] = {centre + Turn((corner - pivot) * size, heading), uv.Min() + corner * uv.Size()};
    }
    list.AddTriangles(quad, QuadIndices,
                      {TintOf(particle), sprite ? sprite->Texture().get() : nullptr,
                       SharedMaterial.get(), Blend});
}

float ParticleSystem::Particle::Wave(float cyclesPerSecond) const {
    return std::sin(Phase + Age * cyclesPerSecond * FullTurn);
}

}  // namespace Kovra::Engine
