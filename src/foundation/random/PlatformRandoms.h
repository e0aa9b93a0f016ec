#pragma once

#include <random>

#include "foundation/random/IRandom.h"

namespace Kovra {

/// Draws with the standard library's distributions, whose results differ between platforms: not for
/// anything that a play log has to repeat.
class PlatformRandom : public IRandom {
public:
    std::uint64_t Seed() const override { return _seed; }
    void SetSeed(std::uint64_t seed) override { _seed = seed; }

    using IRandom::Range;
    std::uint64_t UlongValue() override;
    float FloatValue() override;
    int Range(int min, int max) override;
    float Range(float min, float max) override;

protected:
    explicit PlatformRandom(std::uint64_t seed) : _seed(seed) {}
    virtual std::default_random_engine& Generator() = 0;

private:
    double NextUnit();

    std::uint64_t _seed;
};

/// A platform generator of its own, seeded once: a later seed is only recorded.
class SystemRandom : public PlatformRandom {
public:
    explicit SystemRandom(std::uint64_t seed = DefaultSeed);

private:
    std::default_random_engine& Generator() override { return _generator; }

    std::default_random_engine _generator;
};

/// A view of the one platform generator that all instances share; every seed given restarts it.
class EngineRandom : public PlatformRandom {
public:
    explicit EngineRandom(std::uint64_t seed = DefaultSeed);
    void SetSeed(std::uint64_t seed) final;

private:
    std::default_random_engine& Generator() final;
};

}  // namespace Kovra
