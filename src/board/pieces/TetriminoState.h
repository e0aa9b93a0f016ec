#pragma once

namespace Kovra {

/// Which of its three looks a piece shows.
enum class TetriminoState {
    Standby,   ///< Resting in a slot.
    Normal,    ///< Dragged, and can't be put here.
    PutReady,  ///< Dragged, and can be put here.
};

}  // namespace Kovra
