#pragma once

namespace Kovra::Packing {

class Job;

/// Packs the job's source in the way that its folder and extension call for.
void PackSource(Job& job);

/// Copies the game's typefaces from the system.
void PackFonts(Job& job);

}  // namespace Kovra::Packing
