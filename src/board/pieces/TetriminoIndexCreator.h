#pragma once

#include <vector>

namespace Kovra {

class RandomLocalProvider;

/// A factory's bag: it deals every line index once, in a shuffled order, and then shuffles again.
/// Play logs rely on the number and the moment of its draws.
class TetriminoIndexCreator {
public:
    virtual ~TetriminoIndexCreator() = default;

    bool IsCreated() const { return !_setIndexes.empty(); }
    void CreateRandomIndex(RandomLocalProvider& provider, int oneSetNubmer);
    /// -1 until the bag has been filled.
    virtual int GetCurrentTetriminoIndex(RandomLocalProvider& provider, bool moveNextIndex);
    /// Refills the bag as soon as it runs empty.
    void MoveNextIndex(RandomLocalProvider& provider);

private:
    int _currentIndex = 0;
    std::vector<int> _setIndexes;
};

}  // namespace Kovra
