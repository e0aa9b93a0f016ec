#pragma once

namespace Kovra {

/// The kinds of item. The two squares and the bomb are put like pieces; the others act on the
/// player or on the pieces in the player's slots.
enum class ItemType {
    None = -1,
    Square1x1,
    Square2x2,
    SpAttackLevelUp,
    WaitTimeZero,
    InverseProtection,
    IncreaseSpPoint,
    NextWaitTimeZero,
    InVoxBomb,
    LightVoxbar,
    kMax,
};

}  // namespace Kovra
