#pragma once

#include <random>

#include "foundation/random/IRandom.h"

namespace Kovra {

/// The game's generator. Play logs replay from their seeds, so every draw is a fixed function of
/// MT19937's 32-bit outputs: changing a formula or a rounding breaks every stored log.
class MersenneTwisterRandom : public IRandom {
public:
    explicit MersenneTwisterRandom(std::uint64_t seed = DefaultSeed);

    std::uint64_t Seed() const override { return _seed; }
    /// Restarts the stream. Only the low 32 bits of the seed matter.
    void SetSeed(std::uint64_t seed) override;

    using IRandom::Range;
    std::uint64_t UlongValue() override;
    float FloatValue() override;
    /// Uniform only when min is 0. Throws when max is 0 and min is not.
    int Range(int min, int max) override;
    float Range(float min, float max) override;

private:
    float NextUnit();

    std::uint64_t _seed;
    std::mt19937 _random;
};

}  // namespace Kovra
