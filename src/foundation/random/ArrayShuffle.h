#pragma once

#include <iterator>
#include <utility>

#include "foundation/random/IRandom.h"

namespace Kovra {

/// Shuffles a list or an array in place. Unlike `std::shuffle`, its draws are the same everywhere:
/// one for each item but the first, working from the end.
template <class Items>
void ArrayShuffle(Items& items, IRandom& random) {
    for (int count = static_cast<int>(std::size(items)); count > 1; --count) {
        std::swap(items[random.Range(0, count)], items[count - 1]);
    }
}

}  // namespace Kovra
