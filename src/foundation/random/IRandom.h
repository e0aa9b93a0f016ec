#pragma once

#include <cstdint>
#include <limits>

namespace Kovra {

/// A seeded stream of random numbers. One stream is never shared between threads.
class IRandom {
public:
    static constexpr std::uint64_t DefaultSeed = 123456789;

    virtual ~IRandom() = default;

    virtual std::uint64_t Seed() const = 0;
    virtual void SetSeed(std::uint64_t seed) = 0;

    virtual std::uint64_t UlongValue() = 0;
    /// A draw over the whole finite range of float.
    virtual float FloatValue() = 0;
    /// From min up to max - 1; min itself when the two are equal.
    virtual int Range(int min, int max) = 0;
    /// From min to max, both ends included.
    virtual float Range(float min, float max) = 0;

    int Range(int max) { return Range(0, max); }
    float Range(float max) { return Range(0.0f, max); }
    int IntValue() {
        return Range(std::numeric_limits<int>::min(), std::numeric_limits<int>::max());
    }

protected:
    /// Maps 0..1 onto every finite float. The span overflows a float, so it is taken in double.
    static float SpreadOverFloats(double unit) {
        constexpr double Largest = std::numeric_limits<float>::max();
        return static_cast<float>(2 * Largest * unit - Largest);
    }
};

}  // namespace Kovra
