/*
 * Fills a dropdown with the log files of the mode whose toggle is on, and turns the chosen caption
 * back into a path. Describe hands over the controls and handlers by name. OnChangeReplayTarget
 * rebuilds the dictionary and the dropdown together, since the path lookup takes a caption from
 * one as a key into the other.
 */
#include "modes/replay/ReplaySelector.h"

#include "engine/core/Fields.h"
#include "engine/ui/controls/Dropdown.h"
#include "engine/ui/controls/Toggle.h"
#include "modes/log/UserPlayLog.h"
#include "tools/files/File.h"

namespace Kovra {

void ReplaySelector::Describe(Fields& fields) {
    fields("_signleToggle", _signleToggle);
    fields("_multiToggle", _multiToggle);
    fields("_battleToggle", _battleToggle);
    fields("_fileListDropDown", _fileListDropDown);
    fields.Method("OnChangeReplayTarget", this, &ReplaySelector::OnChangeReplayTarget);
    fields.Method("OnStartReplay", this, &ReplaySelector::OnStartReplay);
    fields.Method("OnReturnTitle", this, &ReplaySelector::OnReturnTitle);
}

void ReplaySelector::OnChangeReplayTarget() {
    _filePathDictionary.clear();
    _fileListDropDown->Options.clear();
    _fileListDropDown->SetValue(-1);

    // A folder that cannot be opened, such as the empty path without a mode, gives an end iterator
    // here instead of an exception, so the list stays empty.
    std::error_code noFolder;
    for (const auto& entry :
         std::filesystem::directory_iterator(GetCurrentPlayLogDirectory(), noFolder)) {
        if (!entry.is_regular_file() || entry.path().extension() != ".json") continue;
        _filePathDictionary[entry.path().filename()] =
            Debug::IO::File::ConvertAssetFullPathToResourcesPath(entry.path().string());
    }
    // The map sorts by name, and names begin with the date: 20240131_235959 comes before
    // 20240201_000000.
    for (const auto& [name, path] : _filePathDictionary) _fileListDropDown->Options.push_back(name);
}

std::filesystem::path ReplaySelector::GetCurrentPlayLogDirectory() const {
    using enum AppDefine::GameType;
    if (_signleToggle->IsOn()) return UserPlayLog::GetPlayLogDirectory(Single);
    if (_multiToggle->IsOn()) return UserPlayLog::GetPlayLogDirectory(Multi);
    if (_battleToggle->IsOn()) return UserPlayLog::GetPlayLogDirectory(Battle);
    return {};
}

std::string ReplaySelector::GetSelectReplayFilePath() const {
    return _fileListDropDown->Value() < 0 ? ""
                                          : _filePathDictionary.at(_fileListDropDown->Caption());
}

}  // namespace Kovra
