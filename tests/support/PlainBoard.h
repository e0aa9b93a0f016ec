#pragma once

#include <string>
#include <vector>

#include "board/field/GameFieldDataController.h"

namespace Kovra {

/// A board without a scene, drawn as text: 'P' a tile of side I, 'E' one of side Other, 'p' a
/// cell that side I's held piece would bring into a square, 'o' a hole, '#' a block, '.' nothing.
class PlainBoard : public GameFieldDataController {
public:
    using Picture = std::vector<std::string>;

    explicit PlainBoard(const Picture& picture);

    /// Changes the cells whose letter differs from the last picture's; the rest keep their marks.
    void Draw(const Picture& picture);

    WorkBuffer Buffer;

private:
    std::string _letters;
};

std::vector<int> IndicesOf(const CellList& cells);

}  // namespace Kovra
