#pragma once

#include <filesystem>
#include <map>
#include <string>

#include "engine/core/Component.h"

namespace Kovra::Engine {
class Dropdown;
class Toggle;
}  // namespace Kovra::Engine

namespace Kovra {

/// A developer's list of the play logs of one mode.
class ReplaySelector : public Component {
public:
    void Describe(Fields& fields) override;

    /// Lists the logs of the chosen mode anew, oldest first, with none selected.
    void OnChangeReplayTarget();
    /// Empty while no mode is chosen.
    std::filesystem::path GetCurrentPlayLogDirectory() const;
    /// The selected log's resource path; empty while there is none.
    std::string GetSelectReplayFilePath() const;

    void OnStartReplay() {}
    void OnReturnTitle() {}

protected:
    void Start() override { OnChangeReplayTarget(); }

private:
    Ref<Toggle> _signleToggle;
    Ref<Toggle> _multiToggle;
    Ref<Toggle> _battleToggle;
    Ref<Dropdown> _fileListDropDown;
    /// From file name to resource path.
    std::map<std::string, std::string> _filePathDictionary;
};

}  // namespace Kovra
