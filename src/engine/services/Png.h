#pragma once

#include <filesystem>
#include <string>
#include <string_view>

#include "engine/render/assets/Bitmap.h"

/// PNG files to and from bitmaps. Faulty data throws an `Error`.
namespace Kovra::Engine::Png {

/// Twice the side of the largest picture that the content holds, its atlases among them, so that
/// a picture that would take gigabytes to decode is refused before it is.
constexpr int LargestSide = 4096;

/// Reads only the file's header.
glm::ivec2 SizeOf(const std::filesystem::path& file);
/// Refuses a picture with a side of more than `largestSide` pixels before it decodes it.
Bitmap Decode(std::string_view bytes, int largestSide = LargestSide);
std::string Encode(const Bitmap& bitmap);

}  // namespace Kovra::Engine::Png
