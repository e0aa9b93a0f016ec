#pragma once

#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include <fmt/core.h>

#include "engine/core/Fwd.h"

/// The log, on standard error; any thread may write to it. Debug lines appear only when the
/// environment has SPDLOG_LEVEL=debug.
namespace Kovra::Engine::Log {

enum class Level { Debug, Info, Warning, Error };

void Write(Level level, std::string_view line);

/// How many errors the process has logged.
int ErrorCount();

template <class... Args>
void Debug(fmt::format_string<Args...> format, Args&&... args) {
    Write(Level::Debug, fmt::format(format, std::forward<Args>(args)...));
}

template <class... Args>
void Info(fmt::format_string<Args...> format, Args&&... args) {
    Write(Level::Info, fmt::format(format, std::forward<Args>(args)...));
}

template <class... Args>
void Warning(fmt::format_string<Args...> format, Args&&... args) {
    Write(Level::Warning, fmt::format(format, std::forward<Args>(args)...));
}

template <class... Args>
void Error(fmt::format_string<Args...> format, Args&&... args) {
    Write(Level::Error, fmt::format(format, std::forward<Args>(args)...));
}

/// Keeps a copy of every line that is logged while it lives.
class Capture {
public:
    Capture();
    ~Capture();
    Capture(const Capture&) = delete;
    Capture& operator=(const Capture&) = delete;

    std::vector<std::string> Lines(Level level) const;
    std::vector<std::string> Errors() const { return Lines(Level::Error); }
    /// Whether a line of any level holds `text`.
    bool Contains(std::string_view text) const;

private:
    friend void Write(Level level, std::string_view line);

    std::vector<std::pair<Level, std::string>> _lines;
};

}  // namespace Kovra::Engine::Log
