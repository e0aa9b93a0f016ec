#pragma once

#include <map>
#include <memory>
#include <mutex>
#include <string>

#include "foundation/random/IRandom.h"

namespace Kovra {

/// Names a kind of generator, as in `GeneratorOf<MersenneTwisterRandom>`.
using GeneratorType = std::unique_ptr<IRandom> (*)(std::uint64_t seed);

template <class T>
std::unique_ptr<IRandom> GeneratorOf(std::uint64_t seed) {
    return std::make_unique<T>(seed);
}

/// A seeded source that gives every calling thread a generator of its own, each started from the
/// same seed, so that pool tasks never disturb the main thread's stream.
class RandomLocalProvider {
public:
    RandomLocalProvider() = default;
    RandomLocalProvider(GeneratorType type, std::uint64_t seed);

    /// Every thread's next request starts over from the new seed.
    void CreateLocalRandom(GeneratorType type, std::uint64_t seed);

    /// The calling thread's generator. A thread that was renamed since its first request restarts
    /// the whole provider.
    IRandom& GetThreadRandom();

    /// A generator apart from every thread's own, made when the provider was seeded.
    IRandom& GetRandom();

private:
    struct ThreadSlot {
        std::string threadName;
        std::unique_ptr<IRandom> random;
        int seeding = 0;
    };

    void RequireSeeded() const;
    void Restart();

    std::uint64_t _seed = 1;
    GeneratorType _type = nullptr;
    std::unique_ptr<IRandom> _random;

    // A restart only counts up: each thread replaces its own generator at its next request, so none
    // is freed while another thread draws from it.
    int _seeding = 0;
    std::map<int, ThreadSlot> _threads;
    std::mutex _mutex;
};

}  // namespace Kovra
