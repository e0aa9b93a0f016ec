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

    /// The stage file's path with every ".json" in its file name replaced: the twin lies in the
    /// same folder, whatever the folders are called.
    static std::string PathBeside(std::string path) {
        const std::size_t nameStart = path.rfind('/') + 1;  // 0 for a bare name
        for (auto at = path.find(StageFile::Extension, nameStart); at != path.npos;
             at = path.find(StageFile::Extension, at + Extension.size())) {
            path.replace(at, StageFile::Extension.size(), Extension);
        }
        return path;
    }
};

}  // namespace Kovra::Debug::StageEditor
