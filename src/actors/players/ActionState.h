#pragma once

namespace Kovra {

/// What a player is doing with the picked piece. A slot reads it on being unlocked: `Cancel`
/// gives the piece back, anything else uses it up.
enum class ActionState { None, Tetrimino, Cancel };

}  // namespace Kovra
