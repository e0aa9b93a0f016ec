#pragma once

#include "board/holders/TetriminoHolderController.h"

namespace Kovra {

/// The special slot: it shows the square that the side's special-attack level has earned. Its
/// factory has one line for each of the levels 1 to 6.
class SpecialTetriminoHolderController : public TetriminoHolderController {
public:
    void UpdateFromManager() override;

protected:
    /// Put or cancelled, the piece goes; the next update makes another if the level still allows.
    void _UnLock() override { DestroyHandedOutTetrimino(); }
};

}  // namespace Kovra
