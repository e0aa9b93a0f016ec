#pragma once

#include <array>
#include <cstdint>

namespace Kovra {

/// What a side draws random numbers for. Each purpose has a stream of its own.
enum class RandomType : int { Common, Tetrimino, RandomItem, Direction, kMax };

/// One side's seeds, by RandomType.
using RandomSeeds = std::array<std::uint64_t, static_cast<std::size_t>(RandomType::kMax)>;

}  // namespace Kovra
