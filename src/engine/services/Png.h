#pragma once

#include <filesystem>
#include <string>
#include <string_view>

#include "engine/render/assets/Bitmap.h"

/// PNG files to and from bitmaps. Faulty data throws an `Error`.
namespace Kovra::Engine::Png {

/// Reads only the file's header.
glm::ivec2 SizeOf(const std::filesystem::path& file);
Bitmap Decode(std::string_view bytes);
std::string Encode(const Bitmap& bitmap);

}  // namespace Kovra::Engine::Png
