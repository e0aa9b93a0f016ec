#pragma once

namespace Kovra {

/// How badly a cell's ozone is harmed: a hole, gas or a block.
enum class HoleLevel : int { None = -1, Level1, Level2, Level3, Max };

}  // namespace Kovra
