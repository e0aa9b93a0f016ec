/*
 * Turns keys that start at 1 into list positions and hands out lists in turn; growing the vector
 * can invalidate references that Add returned earlier.
 */
#include "board/field/GroupDictionary.h"

#include "engine/core/Error.h"

namespace Kovra {

const CellList& GroupDictionary::At(int key) const {
    if (key < 1 || key > _count) throw Error("There is no cell group {} among {}", key, _count);
    return _groups[key - 1];
}

CellList& GroupDictionary::Add() {
    if (_count == std::ssize(_groups)) _groups.emplace_back();
    CellList& group = _groups[_count++];
    // A reused list still holds its old cells, because Clear only resets the count.
    group.clear();
    return group;
}

}  // namespace Kovra
