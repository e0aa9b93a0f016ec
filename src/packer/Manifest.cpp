/*
 * Stores the job records as JSON in the output folder and reads them back, so that the next pack
 * can tell which jobs are current and which outputs are its own.
 */
#include "packer/Manifest.h"

#include <nlohmann/json.hpp>

#include "packer/SourceTree.h"

namespace Kovra::Packing {

namespace {

constexpr const char* FileName = ".manifest";

/// Raise it when a recipe starts to make something else of the same source.
constexpr int RecipeVersion = 1;

}  // namespace

Manifest LoadManifest(const std::filesystem::path& outputFolder) {
    if (!exists(outputFolder / FileName)) return {};
    try {
        const auto json = nlohmann::json::parse(ReadWholeFile(outputFolder / FileName));
        Manifest manifest;
        for (const auto& [name, job] : json.at("jobs").items()) {
            JobRecord& record = manifest[name];
            job.at("outputs").get_to(record.Outputs);
            // A record from another version keeps its outputs, so stale files can still be
            // removed, but has no inputs, which makes the packer run the job again.
            if (json.at("version") == RecipeVersion) job.at("inputs").get_to(record.Inputs);
        }
        return manifest;
    } catch (const nlohmann::json::exception&) {
        return {};
    }
}

void SaveManifest(const std::filesystem::path& outputFolder, const Manifest& manifest) {
    // "jobs" is written even when there are none, because LoadManifest discards a file without it.
    nlohmann::json json{{"version", RecipeVersion}, {"jobs", nlohmann::json::object()}};
    for (const auto& [name, record] : manifest) {
        json["jobs"][name] = {{"inputs", record.Inputs}, {"outputs", record.Outputs}};
    }
    WriteWholeFile(outputFolder / FileName, json.dump());
}

}  // namespace Kovra::Packing
