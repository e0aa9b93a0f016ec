#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace Kovra::Packing {

struct PackOptions {
    std::filesystem::path Source;
    std::filesystem::path Output;
    /// Set when the pack is an overlay on another content folder: that one lends its modules and
    /// settings, and provides the fonts.
    std::filesystem::path Base;
};

struct PackReport {
    /// The sources and atlases that were made anew, sorted.
    std::vector<std::string> Packed;
    /// One line for each distinct problem, starting with the file that has it.
    std::vector<std::string> Errors;
};

/// Brings the output folder up to date with the content folder, on all cores, making only what
/// changed. A bad source does not hold up the others, and is tried again by the next pack.
PackReport Pack(const PackOptions& options);

}  // namespace Kovra::Packing
