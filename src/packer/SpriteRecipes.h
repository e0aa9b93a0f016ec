#pragma once

#include <string>
#include <vector>

namespace Kovra::Packing {

class Job;

/// Draws an SVG. A picture that gets a texture of its own is finished by this; any other is left at
/// `RasterName` for its atlas.
void PackSvg(Job& job);

std::string RasterName(const std::string& svg);

/// "Ui" for everything under Art/Ui.
std::string AtlasGroup(const std::string& svg);

/// Assembles drawn pictures into the texture that the job is named after, and into further pages
/// "<name>-2", … when they don't fit, and writes their sprites.
void PackAtlas(Job& job, const std::vector<std::string>& svgs);

}  // namespace Kovra::Packing
