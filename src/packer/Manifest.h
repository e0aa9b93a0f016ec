#pragma once

#include <filesystem>
#include <map>
#include <string>

#include "packer/Job.h"

namespace Kovra::Packing {

/// The record of every job behind an output folder, by job name. It is kept in that folder and
/// holds neither times nor the folders' locations, so a copy of the folder is as good as the
/// original.
using Manifest = std::map<std::string, JobRecord>;

/// Empty when the folder has no manifest or a damaged one.
Manifest LoadManifest(const std::filesystem::path& outputFolder);
void SaveManifest(const std::filesystem::path& outputFolder, const Manifest& manifest);

}  // namespace Kovra::Packing
