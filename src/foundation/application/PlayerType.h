#pragma once

namespace Kovra {

/// A side of a game: the local player or the opponent. It indexes every per-side array.
enum class PlayerType { I = 0, Other = 1, Unknown = 2, kMax = 2 };

}  // namespace Kovra
