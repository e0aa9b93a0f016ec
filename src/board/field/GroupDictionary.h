#pragma once

#include <vector>

#include "board/cells/ITile.h"

namespace Kovra {

/// The cell groups that a search found, keyed 1, 2, 3 … in the order found. Clearing keeps the
/// lists' memory, so a search that is repeated every frame allocates nothing.
class GroupDictionary {
public:
    int Count() const { return _count; }
    bool IsEmpty() const { return _count == 0; }
    /// Throws unless the key is in 1..Count().
    const CellList& At(int key) const;

    /// Appends an empty group under the next key.
    CellList& Add();
    void Clear() { _count = 0; }

    auto begin() { return _groups.begin(); }
    auto end() { return _groups.begin() + _count; }
    auto begin() const { return _groups.begin(); }
    auto end() const { return _groups.begin() + _count; }

private:
    std::vector<CellList> _groups;
    int _count = 0;
};

}  // namespace Kovra
