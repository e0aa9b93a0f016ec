#pragma once

#include "foundation/random/RandomLocalProvider.h"
#include "foundation/singletons/Singleton.h"

namespace Kovra {

/// The process-wide source, seeded from the clock. It serves what no replay has to repeat, and
/// draws the seeds of new games.
class RandomProvider : public Singleton<RandomProvider> {
public:
    void CreateLocalRandom(GeneratorType type, std::uint64_t seed) {
        _randomLocalProvider.CreateLocalRandom(type, seed);
    }

    IRandom& GetThreadRandom() { return _randomLocalProvider.GetThreadRandom(); }

private:
    RandomLocalProvider _randomLocalProvider;
};

}  // namespace Kovra
