#include "app/LaunchOptions.h"

#include <cstdlib>

#include <CLI/CLI.hpp>

#include "engine/core/Log.h"
#include "engine/services/Files.h"

namespace Kovra {

namespace {

/// Settings that the game reads, but that the content leaves unset.
constexpr std::string_view UnsetSettings[] = {"RandomSeed", "BattleLinkPort"};

std::filesystem::path UserDataFolder() {
    // A relative path is to be ignored, or the folder would move with the current one.
    if (const char* data = std::getenv("XDG_DATA_HOME");
        data && std::filesystem::path(data).is_absolute()) {
        return std::filesystem::path(data) / "kovra";
    }
    const char* home = std::getenv("HOME");
    if (!home || !*home) throw Error("There is no home folder: give --data-dir DIR");
    return std::filesystem::path(home) / ".local/share/kovra";
}

/// A misspelt key would otherwise leave its setting as it was without a word.
void WarnOfUnknownSettings(const Settings::Table& given, const std::filesystem::path& file,
                           const std::filesystem::path& content) {
    const std::filesystem::path defaults = content / "settings.json";
    // Without content the host refuses to start, and says why.
    if (!std::filesystem::exists(defaults)) return;
    const Settings::Table known = Settings::ReadFile(defaults);
    for (const auto& [key, value] : given) {
        if (known.contains(key) || std::ranges::find(UnsetSettings, key) != std::end(UnsetSettings))
            continue;
        Log::Warning("{}: \"{}\" names no setting, and is ignored", file.string(), key);
    }
}

}  // namespace

void LaunchOptions::AddTo(CLI::App& commandLine) {
    commandLine.add_option("--scene", Scene, "The scene to open")->option_text("NAME");
    commandLine.add_option("--data-dir", DataFolder, "Where saves, play logs and stages are kept")
        ->option_text("DIR");
    commandLine
        .add_option("--settings", SettingsFile, "A JSON file that overrides single settings")
        ->option_text("FILE");
    commandLine
        .add_option("--battle-link", BattleLinkPort, "Listen on loopback for a battle partner")
        ->check(CLI::Range(1, 65535))
        ->option_text("PORT");
    commandLine
        .add_option("--add-content", ExtraContent, "More packed content, such as test scenes")
        ->check(CLI::ExistingDirectory)
        ->option_text("DIR");
}

HostOptions LaunchOptions::ForHost() const {
    HostOptions host{.ContentFolders = {Files::ExecutableFolder() / "content"},
                     .DataFolder = DataFolder.empty() ? UserDataFolder() : DataFolder,
                     .SettingOverrides = SettingOverrides,
                     .ScreenWidth = ScreenWidth,
                     .ScreenHeight = ScreenHeight};
    std::ranges::copy(ExtraContent, std::back_inserter(host.ContentFolders));
    if (BattleLinkPort) host.SettingOverrides["BattleLinkPort"] = std::to_string(*BattleLinkPort);
    if (!SettingsFile.empty()) {
        const Settings::Table given = Settings::ReadFile(SettingsFile);
        WarnOfUnknownSettings(given, SettingsFile, host.ContentFolders.front());
        host.SettingOverrides.insert(given.begin(), given.end());
    }
    return host;
}

std::optional<int> ParseCommandLine(CLI::App& commandLine, int argc, char** argv) {
    commandLine.failure_message([](const CLI::App* app, const CLI::Error& error) {
        return fmt::format("{}: {} (try --help)\n", app->get_name(), error.what());
    });
    try {
        commandLine.parse(argc, argv);
        return std::nullopt;
    } catch (const CLI::ParseError& error) {
        return commandLine.exit(error) == 0 ? 0 : 2;
    }
}

}  // namespace Kovra
