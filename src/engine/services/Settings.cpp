/*
 * Turns a settings file into a flat table of texts, and looks values up in the table that the
 * service was built with. Reading a file changes nothing in the service: the caller gets the table
 * and decides what to do with it.
 */
#include "engine/services/Settings.h"

#include <nlohmann/json.hpp>

#include "engine/core/Json.h"
#include "engine/services/Files.h"

namespace Kovra::Engine {

Settings::Table Settings::ReadFile(const std::filesystem::path& file) {
    // Stays outside the `try`, since errors from `Files` name the path already and would otherwise
    // name it twice.
    const std::string text = Files::Read(file, LongestFile);
    try {
        const Json json = ParseJson(text);
        if (!json.is_object()) throw Error("expected an object of settings");
        Table values;
        for (const auto& [key, value] : json.get_ref<const Json::object_t&>()) {
            if (value.is_structured() || value.is_null()) {
                throw Error("{}: expected a text, a number or a boolean", key);
            }
            // A string is kept without its quotes, while `dump` gives the JSON spelling of the
            // rest: 5 becomes "5" and true becomes "true".
            values[key] = value.is_string() ? value.get<std::string>() : value.dump();
        }
        return values;
    } catch (const Error& error) {
        throw Error("{}: {}", file.string(), error.what());
    }
}

std::optional<std::string> Settings::Find(std::string_view key) {
    const auto found = Get().Values.find(key);
    return found == Get().Values.end() ? std::nullopt : std::optional(found->second);
}

const std::string& Settings::Text(std::string_view key) {
    const auto found = Get().Values.find(key);
    if (found == Get().Values.end())
        throw Error("The setting {} is missing from settings.json", key);
    // Refers to the text inside the table, so it holds only until that entry is changed or
    // removed.
    return found->second;
}

// Returns the error and leaves the throwing to the caller.
Error Settings::Refusal(std::string_view key, std::string_view problem) {
    const auto source = Get().Sources.find(key);
    if (source == Get().Sources.end()) return Error("The setting {} {}", key, problem);
    return Error("{}: the setting {} {}", source->second, key, problem);
}

}  // namespace Kovra::Engine
