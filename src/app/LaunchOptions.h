#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "engine/Host.h"

namespace CLI {
class App;
}

namespace Kovra {

/// How the game is to be opened.
struct LaunchOptions {
    std::string Scene = "Bootstrap";
    /// Empty for the user's own data folder.
    std::filesystem::path DataFolder;
    std::filesystem::path SettingsFile;
    std::optional<int> BattleLinkPort;
    /// Packed content to add to the game's own.
    std::vector<std::filesystem::path> ExtraContent;
    /// These outrank the settings file.
    Settings::Table SettingOverrides;
    int ScreenWidth = 756;
    int ScreenHeight = 1344;

    /// Adds the options that every program of the game understands to a command line.
    void AddTo(CLI::App& commandLine);
    /// Takes the data folder, the one given or else the user's own, which it then names, so that
    /// this comes before any window or device opens. Throws, saying why, where it can't.
    HeldDataFolder HoldDataFolder();
    /// Reads the settings file; throws when it is faulty, and warns of a key that names no
    /// setting.
    HostOptions ForHost() const;
};

/// Parses the arguments. Gives the exit status when the program is to end at once: after help,
/// or after one line about a wrong argument.
std::optional<int> ParseCommandLine(CLI::App& commandLine, int argc, char** argv);

}  // namespace Kovra
