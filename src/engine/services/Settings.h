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

    explicit Settings(Table values) : Values(std::move(values)) {}

    /// Far more than any file of settings needs, so that a device such as /dev/zero is refused.
    static constexpr std::size_t LongestFile = 1 << 20;

    /// Reads a JSON object of strings, numbers and booleans.
    static Table ReadFile(const std::filesystem::path& file);

    static std::optional<std::string> Find(std::string_view key);
    /// Throws for a key that is not set.
    static const std::string& Text(std::string_view key);

    Table Values;
};

}  // namespace Kovra::Engine
