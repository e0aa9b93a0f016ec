// The single editor's lists of music and sound effects.
#include "engine/ui/controls/Dropdown.h"
#include "foundation/storage/Path.h"
#include "tools/editors/SinglePlayStageEditor.h"

namespace Kovra::Debug::StageEditor {
namespace {

const std::string SoundFolder = "Sound/trial";

}  // namespace

std::array<SinglePlayStageEditor::SoundChoice, 10> SinglePlayStageEditor::SoundChoices() const {
    return {{
        {BGMDropdwonList(), &DebugStageEditorData::BGMSoundFilePath},
        {FirstComboSEDropDownList(), &DebugStageEditorData::FirstComboSEFilePath},
        {TwoComboSEDropDownList(), &DebugStageEditorData::TwoComboSEFilePath},
        {ThreeComboSEDropDownList(), &DebugStageEditorData::ThreeComboSEFilePath},
        {FourComboSEDropDownList(), &DebugStageEditorData::FourComboSEFilePath},
        {FiveComboSEDropDownList(), &DebugStageEditorData::FiveComboSEFilePath},
        {OtherComboSEDropDownList(), &DebugStageEditorData::OtherComboSEFilePath},
        {TetriminoPutSEDropDownList(), &DebugStageEditorData::TetriminoPutSEFilePath},
        {TetriminoCancelSEDropDownList(), &DebugStageEditorData::TetriminoCancelSEFilePath},
        {TetriminoDeleteSEDropDownList(), &DebugStageEditorData::TetriminoDeleteSEFilePath},
    }};
}

void SinglePlayStageEditor::UpdateSoundList() {
    const Names music = GetBGMSoundItemNames();
    const Names effects = GetSESoundItemNames();

    // Music and an effect may share a name, so each list finds its files among its own.
    for (auto [files, byName] : {std::pair{&music, &_musicFiles}, {&effects, &_effectFiles}}) {
        byName->clear();
        for (const std::string& file : *files) {
            if (file.find(".meta") == file.npos)
                (*byName)[std::filesystem::path(file).stem()] = file;
        }
    }
    for (const SoundChoice& choice : SoundChoices()) {
        SetDropDownItems(choice.List, &choice.List == &BGMDropdwonList() ? music : effects);
    }
}

std::string SinglePlayStageEditor::GetSoundTrialDirectoryPath() {
    return Path::DataPath() / "Resources" / SoundFolder;
}

Names SinglePlayStageEditor::GetSoundItemNames(const std::string& folder) {
    const std::string directory = GetSoundTrialDirectoryPath() + "/" + folder;
    Names files = GetEnginePathFiles(directory);
    // A shipped sound is given the path that it would have among the designer's own.
    for (const std::string& path : Resources::List(SoundFolder + "/" + folder)) {
        files.push_back(directory + "/" + GetAssetFileName(path));
    }
    return files;
}

std::string SinglePlayStageEditor::ChosenSoundPath(const Dropdown& dropDown) const {
    const auto& files = &dropDown == &BGMDropdwonList() ? _musicFiles : _effectFiles;
    const auto file = files.find(dropDown.Caption());
    if (file == files.end()) return "";
    // Without the data folder, whose own path may hold a "Resources/" too.
    return IO::File::ConvertAssetFullPathToResourcesPath(
        file->second.substr(Path::DataPath().string().size()));
}

}  // namespace Kovra::Debug::StageEditor
