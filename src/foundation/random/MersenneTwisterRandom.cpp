/*
 * Turns outputs of one MT19937 engine into numbers, one output for each draw. An integer range
 * with equal ends takes none, so it leaves the stream where it was.
 */
#include "foundation/random/MersenneTwisterRandom.h"

#include "engine/core/Error.h"

namespace Kovra {

MersenneTwisterRandom::MersenneTwisterRandom(std::uint64_t seed)
    : _seed(seed), _random(static_cast<std::uint32_t>(seed)) {}

void MersenneTwisterRandom::SetSeed(std::uint64_t seed) {
    _seed = seed;
    _random.seed(static_cast<std::uint32_t>(seed));
}

std::uint64_t MersenneTwisterRandom::UlongValue() {
    return _random();
}

float MersenneTwisterRandom::FloatValue() {
    return SpreadOverFloats(NextUnit());
}

int MersenneTwisterRandom::Range(int min, int max) {
    if (min == max) return min;
    if (max == 0) throw Error("Range({}, 0): an integer range cannot end at 0", min);

    // For a positive max the draw falls in 0 to max - 1 and is then scaled onto the span, in 64
    // bits so that the product fits. Range(2, 6) turns draws 0 to 5 into 2, 2, 3, 4, 4, 5.
    const auto draw = static_cast<std::int64_t>(max * 0x1p-32 * static_cast<double>(_random()));
    const std::int64_t span = std::int64_t{max} - min;
    return static_cast<int>(min + draw * span / max);
}

float MersenneTwisterRandom::Range(float min, float max) {
    // Stored before the sum, so that no compiler fuses the two roundings into one.
    const volatile float offset = (max - min) * NextUnit();
    return offset + min;
}

float MersenneTwisterRandom::NextUnit() {
    return static_cast<float>(static_cast<double>(_random()) * (1.0 / 4294967295.0));
}

}  // namespace Kovra
