#pragma once

namespace Kovra {

/// How hard a piece hits. Anything above Normal may be put over other tiles.
enum class AttackLevelType : int { Normal, Strong, Special };

}  // namespace Kovra
