#pragma once

#include <string>

#include <fmt/core.h>

namespace Kovra::Version {

inline constexpr int CLIENT_MAJOR_VERSION = 1;
inline constexpr int CLIENT_MINOR_VERSION = 100;

constexpr int CliantMajorVersion() {
    return CLIENT_MAJOR_VERSION;
}

constexpr int CliantMinorVersion() {
    return CLIENT_MINOR_VERSION;
}

/// The version as players see it, with at least three minor digits.
inline std::string ClientVersionString() {
    return fmt::format("{}.{:03}", CliantMajorVersion(), CliantMinorVersion());
}

}  // namespace Kovra::Version
