/*
 * Turns the command line, the environment and an optional settings file into the options that the
 * host starts with. AddTo binds the options to the members, ParseCommandLine fills them,
 * HoldDataFolder settles the data folder, and ForHost merges everything into a HostOptions.
 * HoldDataFolder should come before ForHost, so that both use the same folder.
 */
#include "app/LaunchOptions.h"

#include <cstdlib>
#include <optional>
#include <vector>

#include <CLI/CLI.hpp>
#include <pwd.h>
#include <unistd.h>

#include "engine/core/Log.h"
#include "engine/services/Files.h"

namespace Kovra {

namespace {

/// Settings that the game reads, but that the content leaves unset.
constexpr std::string_view UnsetSettings[] = {"RandomSeed", "BattleLinkPort"};

/// The home folder that the system's user database gives, if it gives an absolute one.
std::optional<std::filesystem::path> HomeOfUser() {
    passwd entry{};
    passwd* found = nullptr;
    std::vector<char> text(65536);
    // A user without an entry gives 0 with a null result, so both are tested. An entry too long
    // for the buffer counts as none.
    if (getpwuid_r(getuid(), &entry, text.data(), text.size(), &found) != 0 || !found ||
        !found->pw_dir) {
        return std::nullopt;
    }
    // The entry's strings lie in the local buffer, so the path has to be copied out before the
    // return.
    std::filesystem::path home = found->pw_dir;
    return home.is_absolute() ? std::optional(std::move(home)) : std::nullopt;
}

std::filesystem::path UserDataFolder() {
    // A relative path is to be ignored, or the folder would move with the current one.
    if (const char* data = std::getenv("XDG_DATA_HOME");
        data && std::filesystem::path(data).is_absolute()) {
        return std::filesystem::path(data) / "kovra";
    }
    // HOME comes before the user database, so a user can redirect it. An empty or relative HOME
    // falls through to the database, and is quoted in the error only if it isn't empty.
    const char* home = std::getenv("HOME");
    if (home && std::filesystem::path(home).is_absolute()) {
        return std::filesystem::path(home) / ".local/share/kovra";
    }
    if (const auto user = HomeOfUser()) return *user / ".local/share/kovra";
    if (home && *home) {
        throw Error(
            "The home folder \"{}\" is no absolute path, and the user database has none: "
            "give --data-dir DIR",
            home);
    }
    throw Error("There is no home folder: give --data-dir DIR");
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
    // The parser keeps references to these members, so this object must stay in place until the
    // arguments are parsed. An option that isn't given leaves its member's default.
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

HeldDataFolder LaunchOptions::HoldDataFolder() {
    // The choice is stored in the member, so a later ForHost passes on the folder that is held
    // instead of working it out again.
    if (DataFolder.empty()) DataFolder = UserDataFolder();
    return HeldDataFolder(DataFolder);
}

HostOptions LaunchOptions::ForHost() const {
    HostOptions host{.ContentFolders = {Files::ExecutableFolder() / "content"},
                     .DataFolder = DataFolder.empty() ? UserDataFolder() : DataFolder,
                     .SettingOverrides = SettingOverrides,
                     .ScreenWidth = ScreenWidth,
                     .ScreenHeight = ScreenHeight};
    // The game's own content stays at the front, where the check of the settings file looks for
    // the defaults.
    std::ranges::copy(ExtraContent, std::back_inserter(host.ContentFolders));
    // The port option replaces a BattleLinkPort that is already among the overrides.
    if (BattleLinkPort) host.SettingOverrides["BattleLinkPort"] = std::to_string(*BattleLinkPort);
    if (!SettingsFile.empty()) {
        const Settings::Table given = Settings::ReadFile(SettingsFile);
        WarnOfUnknownSettings(given, SettingsFile, host.ContentFolders.front());
        for (const auto& [key, value] : given) {
            // Only a key that isn't set yet is taken: with RandomSeed 7 among the overrides and 9
            // in the file, 7 stays. The file is then not recorded as its source either, so a
            // source is noted just for values that came from it.
            if (host.SettingOverrides.try_emplace(key, value).second) {
                host.SettingSources[key] = SettingsFile.string();
            }
        }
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
        // Help and the version also arrive as a ParseError, but with exit code 0. The parser's
        // various error codes all become 2, which differs from the 1 that main returns when the
        // game fails.
        return commandLine.exit(error) == 0 ? 0 : 2;
    }
}

}  // namespace Kovra
