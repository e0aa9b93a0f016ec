#pragma once

#include <random>
#include <ranges>

namespace Kovra {

/// A test's own chance, apart from the game's. The same seed gives the same throws everywhere.
class Dice {
public:
    explicit Dice(std::uint32_t seed) : _engine(seed) {}

    /// From 0 to `count` - 1.
    int Below(std::size_t count) { return static_cast<int>(_engine() % count); }
    int Between(int least, int most) { return least + Below(most - least + 1); }
    bool OneIn(int count) { return Below(count) == 0; }

    auto AnyOf(const std::ranges::random_access_range auto& choices) {
        return choices[Below(std::size(choices))];
    }

private:
    std::mt19937 _engine;
};

}  // namespace Kovra
