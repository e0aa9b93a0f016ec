#pragma once

namespace Kovra {

/// A side's special-attack level: the whole part of its experience.
enum class ActorLevel : int { Level0, Level1, Level2, Level3, Level4, Level5, Level6 };

}  // namespace Kovra
