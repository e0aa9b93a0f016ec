#pragma once

#include <string>
#include <string_view>

namespace Kovra::Debug::StageEditor {

/// The JSON of one stage record.
struct StageFile {
    static constexpr std::string_view Extension = ".json";
};

/// The JSON of a `DebugStageEditorData`: the twin that lies beside a stage file.
struct StageDebugFile {
    static constexpr std::string_view Extension = ".debug.json";

    /// The stage file's path with every ".json" in it replaced.
    static std::string PathBeside(std::string path) {
        for (auto at = path.find(StageFile::Extension); at != path.npos;
             at = path.find(StageFile::Extension, at + Extension.size())) {
            path.replace(at, StageFile::Extension.size(), Extension);
        }
        return path;
    }
};

}  // namespace Kovra::Debug::StageEditor
