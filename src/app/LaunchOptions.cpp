#include "app/LaunchOptions.h"

#include <cstdlib>

#include <CLI/CLI.hpp>

#include "engine/services/Files.h"

namespace Kovra {

namespace {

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
    if (!SettingsFile.empty()) host.SettingOverrides.merge(Settings::ReadFile(SettingsFile));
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
