/*
 * Feeds one engine, which each subclass supplies through Generator, to the standard distributions;
 * the base class itself only records the seed.
 */
#include "foundation/random/PlatformRandoms.h"

#include "engine/core/Error.h"

namespace Kovra {

std::uint64_t PlatformRandom::UlongValue() {
    return static_cast<std::uint64_t>(Range(std::numeric_limits<int>::max()));
}

float PlatformRandom::FloatValue() {
    return SpreadOverFloats(NextUnit());
}

int PlatformRandom::Range(int min, int max) {
    if (min == max) return min;
    if (min > max) throw Error("Range({}, {}): the range ends before it starts", min, max);
    // The distribution includes both ends, hence max - 1; the checks above keep min from exceeding
    // it.
    return std::uniform_int_distribution(min, max - 1)(Generator());
}

float PlatformRandom::Range(float min, float max) {
    return static_cast<float>((max - min) * NextUnit() + min);
}

double PlatformRandom::NextUnit() {
    return std::uniform_real_distribution()(Generator());
}

SystemRandom::SystemRandom(std::uint64_t seed)
    : PlatformRandom(seed), _generator(static_cast<std::uint32_t>(seed)) {}

EngineRandom::EngineRandom(std::uint64_t seed) : PlatformRandom(seed) {
    SetSeed(seed);
}

// The base only stores the seed, so the shared engine is restarted here. The constructor comes
// this way too: creating an instance restarts the stream of the others.
void EngineRandom::SetSeed(std::uint64_t seed) {
    PlatformRandom::SetSeed(seed);
    Generator().seed(static_cast<std::uint32_t>(seed));
}

std::default_random_engine& EngineRandom::Generator() {
    static std::default_random_engine shared;
    return shared;
}

}  // namespace Kovra
