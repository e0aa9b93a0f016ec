#pragma once

namespace Kovra::Packing {

class Job;

/// Plays an ABC score on the General MIDI sound font. Both formats are described in docs/sound.md.
void PackScore(Job& job);

/// Mixes the synthesised layers of a `.sox` recipe.
void PackSoxRecipe(Job& job);

}  // namespace Kovra::Packing
