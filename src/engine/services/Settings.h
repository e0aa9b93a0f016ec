#pragma once

#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <string_view>

#include "engine/core/Service.h"

namespace Kovra::Engine {

/// What is configured and not built in: the content's settings.json, then the overrides of the
/// launch. Every value is kept as text.
class Settings : public Service<Settings> {
public:
    using Table = std::map<std::string, std::string, std::less<>>;

    /// `sources` gives, for each value that a file set, that file.
    explicit Settings(Table values, Table sources = {})
        : Values(std::move(values)), Sources(std::move(sources)) {}

    /// Far more than any file of settings needs, so that a device such as /dev/zero is refused.
    static constexpr std::size_t LongestFile = 1 << 20;

    /// Reads a JSON object of strings, numbers and booleans.
    static Table ReadFile(const std::filesystem::path& file);

    static std::optional<std::string> Find(std::string_view key);
    /// Throws for a key that is not set.
    static const std::string& Text(std::string_view key);
    /// An error in the value of `key`, such as "must be a whole number", which names the file
    /// that set the value, if a file did.
    static Error Refusal(std::string_view key, std::string_view problem);

    Table Values;
    Table Sources;
};

}  // namespace Kovra::Engine
