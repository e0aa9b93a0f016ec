/*
 * Binds each particle setting to the name that `Fields` knows it by, which can differ from the
 * member's, as "loop" does from `Loops`. `ParticleSystem::Describe` passes its own `Fields` on to
 * here, so these names share one list with "sprite", "color" and the renderer's and mustn't clash
 * with them.
 */
#include "engine/render/particles/ParticleSettings.h"

#include "engine/core/Fields.h"
#include "engine/render/assets/Sprite.h"

namespace Kovra::Engine {

void ParticleSettings::Burst::Describe(Fields& fields) {
    fields("time", Time);
    fields("count", Count);
}

void ParticleSettings::Describe(Fields& fields) {
    fields("duration", Duration);
    fields("loop", Loops);
    fields("delay", Delay);
    fields("playOnEnable", PlaysOnEnable);
    fields("prewarm", Prewarms);
    fields("destroyWhenDone", DestroysWhenDone);

    fields("burst", StartBurst);
    fields("rate", Rate);
    fields("ratePerDistance", RatePerDistance);
    fields("bursts", Bursts);
    // Caps the particles alive at one time, not those emitted in total.
    fields("maxParticles", MaxParticles);

    fields("shape", Shape);
    fields("shapeSize", ShapeSize);
    fields("radial", IsRadial);
    fields("direction", Direction);
    fields("spread", Spread);
    fields("worldSpace", UsesWorldSpace);

    fields("lifetime", LifetimeRange);
    fields("speed", SpeedRange);
    fields("size", SizeRange);
    fields("rotation", RotationRange);
    fields("spin", SpinRange);
    fields("colors", Colors);
    fields("sprites", Sprites);

    fields("gravity", Gravity);
    fields("drag", Drag);
    fields("orbit", Orbit);
    fields("sway", Sway);
    fields("swayRate", SwayRate);

    // An empty curve counts as a constant factor of 1, and an empty colour list leaves the tint
    // unchanged.
    fields("sizeOverLife", SizeOverLife);
    fields("alphaOverLife", AlphaOverLife);
    fields("colorOverLife", ColorOverLife);
    fields("twinkle", Twinkle);
    fields("flutter", Flutter);
    fields("stretch", Stretch);
}

}  // namespace Kovra::Engine
