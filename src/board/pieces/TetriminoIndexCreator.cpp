/*
 * Deals line indexes from a shuffled list that a cursor walks through; random numbers are drawn
 * when the list is filled, not when an index is read.
 */
#include "board/pieces/TetriminoIndexCreator.h"

#include <numeric>

#include "foundation/random/ArrayShuffle.h"
#include "foundation/random/RandomLocalProvider.h"

namespace Kovra {

void TetriminoIndexCreator::CreateRandomIndex(RandomLocalProvider& provider, int oneSetNubmer) {
    _currentIndex = 0;
    _setIndexes.resize(oneSetNubmer);
    // Starting again from 0, 1, 2 and so on makes the new order depend on the draws alone, not on
    // the previous order.
    std::iota(_setIndexes.begin(), _setIndexes.end(), 0);
    ArrayShuffle(_setIndexes, provider.GetThreadRandom());
}

int TetriminoIndexCreator::GetCurrentTetriminoIndex(RandomLocalProvider& provider,
                                                    bool moveNextIndex) {
    if (!IsCreated()) return -1;
    const int index = _setIndexes[_currentIndex];
    // The index is read first, because moving on may reshuffle the list and set the cursor back to
    // 0.
    if (moveNextIndex) MoveNextIndex(provider);
    return index;
}

void TetriminoIndexCreator::MoveNextIndex(RandomLocalProvider& provider) {
    const int count = static_cast<int>(_setIndexes.size());
    // With three entries, the third move takes the cursor from 2 to 3 and reshuffles at once, not
    // at the next read.
    if (++_currentIndex >= count) CreateRandomIndex(provider, count);
}

}  // namespace Kovra
