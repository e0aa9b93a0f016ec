#pragma once

#include "engine/services/Files.h"

namespace Kovra::Path {

/// The root of the files that the game and its editors write besides the two records.
inline std::filesystem::path DataPath() {
    return Files::DataFolder() / "Local";
}

}  // namespace Kovra::Path
