#pragma once

namespace Kovra {

/// The edge length of a combo group that is itself a filled square.
enum class PerfectSquareuSizeType : int {
    None = -1,
    x2 = 2,
    x3,
    x4,
    x5,
    x6,
    x7,
    x8,
    x9,
    x10,
    kMax = x10,
};

}  // namespace Kovra
