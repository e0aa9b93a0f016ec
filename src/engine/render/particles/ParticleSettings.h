#pragma once

#include <memory>
#include <vector>

#include "engine/core/Curve.h"
#include "engine/render/GraphicsDevice.h"

namespace Kovra::Engine {

enum class EmitterShape {
    Point,
    /// Anywhere inside an ellipse, or on its edge.
    Disc,
    Ring,
    /// Anywhere inside a rectangle, or on its edge.
    Box,
    Frame,
};

/// What a designer sets on a particle system. A `Vector2` called a range holds the two ends
/// between which each particle draws its own value. Times are seconds, angles degrees.
struct ParticleSettings {
    struct Burst {
        float Time = 0;
        int Count = 0;

        void Describe(Fields& fields);
    };

    float Duration = 1;
    bool Loops = false;
    float Delay = 0;
    bool PlaysOnEnable = true;
    /// Starts as if it had been running for a lifetime.
    bool Prewarms = false;
    bool DestroysWhenDone = false;

    /// Particles at the start of each round, per second, and per unit that the object moves.
    int StartBurst = 0;
    float Rate = 0;
    float RatePerDistance = 0;
    std::vector<Burst> Bursts;
    int MaxParticles = 300;

    EmitterShape Shape = EmitterShape::Point;
    Vector2 ShapeSize;
    /// Particles fly away from the centre, or else within `Spread` around `Direction`.
    bool IsRadial = false;
    float Direction = 90;
    float Spread = 360;
    /// Particles stay where they were born when the object moves on.
    bool UsesWorldSpace = false;

    Vector2 LifetimeRange{1};
    Vector2 SpeedRange;
    /// The width; the height follows from the sprite.
    Vector2 SizeRange{16};
    Vector2 RotationRange;
    Vector2 SpinRange;
    /// Each particle takes one of each.
    std::vector<Color> Colors;
    std::vector<std::shared_ptr<Sprite>> Sprites;

    Vector2 Gravity;
    /// Speed falls by the factor e in 1 / `Drag` seconds.
    float Drag = 0;
    /// Per second, about the system's origin.
    float Orbit = 0;
    /// Sideways wandering, in units, and its cycles per second.
    float Sway = 0;
    float SwayRate = 1;

    /// Factors over a life from 0 to 1; the colours are evenly spaced.
    Curve SizeOverLife;
    Curve AlphaOverLife = {{{0, 1}, {0.6f, 1}, {1, 0}}};
    std::vector<Color> ColorOverLife;
    /// Cycles per second of flickering, and of turning over like confetti.
    float Twinkle = 0;
    float Flutter = 0;
    /// Turns the sprite's right side to where it flies, and lengthens it by the way it makes in
    /// this many seconds.
    float Stretch = 0;

    void Describe(Fields& fields);
};

}  // namespace Kovra::Engine
