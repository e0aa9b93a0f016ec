// The single editor's lists of music and sound effects.
#include "engine/ui/controls/Dropdown.h"
#include "foundation/storage/Path.h"
#include "tools/editors/SinglePlayStageEditor.h"

namespace Kovra::Debug::StageEditor {
namespace {

const std::string SoundFolder = "Sound/trial";

}  // namespace

const SinglePlayStageEditor::SoundChoice SinglePlayStageEditor::SoundChoices[10] = {
    {"BGMSoundDropDown", &DebugStageEditorData::BGMSoundFilePath, true},
    {"FirstComboSEDropDown", &DebugStageEditorData::FirstComboSEFilePath},
    {"TwoComboSEDropDown", &DebugStageEditorData::TwoComboSEFilePath},
    {"ThreeComboSEDropDown", &DebugStageEditorData::ThreeComboSEFilePath},
    {"FourComboSEDropDown", &DebugStageEditorData::FourComboSEFilePath},
    {"FiveComboSEDropDown", &DebugStageEditorData::FiveComboSEFilePath},
    {"OtherComboSEDropDown", &DebugStageEditorData::OtherComboSEFilePath},
    {"TetriminoPutSEDropDown", &DebugStageEditorData::TetriminoPutSEFilePath},
    {"TetriminoCancelSEDropDown", &DebugStageEditorData::TetriminoCancelSEFilePath},
    {"TetriminoDeleteSEDropDown", &DebugStageEditorData::TetriminoDeleteSEFilePath},
};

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
    for (const SoundChoice& choice : SoundChoices) {
        SetDropDownItems(DropDownNamed(choice.List), choice.IsMusic ? music : effects);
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

std::string SinglePlayStageEditor::SoundPath(const SoundChoice& choice,
                                             const std::string& name) const {
    const auto& files = choice.IsMusic ? _musicFiles : _effectFiles;
    const auto file = files.find(name);
    if (file == files.end()) return "";
    // Without the data folder, whose own path may hold a "Resources/" too.
    return IO::File::ConvertAssetFullPathToResourcesPath(
        file->second.substr(Path::DataPath().string().size()));
}

std::string SinglePlayStageEditor::ChosenSoundPath(const SoundChoice& choice) const {
    if (const std::string* loaded = LoadedChoiceOf(choice.List)) return *loaded;
    return SoundPath(choice, DropDownNamed(choice.List).Caption());
}

DebugStageEditorData SinglePlayStageEditor::NewTwin() const {
    DebugStageEditorData twin;
    for (const SoundChoice& choice : SoundChoices) {
        const Names options = OptionsBeside(choice.List);
        if (!options.empty()) twin.*choice.Path = SoundPath(choice, options.front());
    }
    return twin;
}

void SinglePlayStageEditor::ShowSoundPath(const SoundChoice& choice, const std::string& path) {
    ForgetLoadedChoice(choice.List);
    Dropdown& list = DropDownNamed(choice.List);
    // By the whole path: a sound of that name in another folder is another sound.
    const auto option = std::ranges::find_if(
        list.Options, [&](const std::string& name) { return SoundPath(choice, name) == path; });
    if (option != list.Options.end()) {
        list.ShowValue(static_cast<int>(option - list.Options.begin()));
    } else if (!list.Options.empty()) {
        // An empty path, which plays the game's own sound, is no file's.
        const std::string name = path.empty() ? "None" : GetAssetFileName(path);
        // Their lists stand three to a row.
        constexpr std::size_t LongestName = 9;
        ShowLoadedChoice(choice.List, path, LoadedWords(name, AsLoaded, LongestName), 0);
    }
}

}  // namespace Kovra::Debug::StageEditor
