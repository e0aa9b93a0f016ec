#pragma once

#include <string>
#include <vector>

namespace Kovra::Packing {

/// Runs a program from the search path, without a shell, and returns all that it printed. Throws,
/// with the first line of that, when the program is missing or fails.
std::string RunTool(std::vector<std::string> arguments);

}  // namespace Kovra::Packing
