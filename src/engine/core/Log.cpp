/*
 * Sends each line to a logger on standard error, then appends a copy to every live capture under
 * one mutex. Errors are also counted, in an atomic that needs no lock. A capture is registered by
 * its address from construction to destruction.
 */
#include "engine/core/Log.h"

#include <algorithm>
#include <atomic>
#include <mutex>

#include <spdlog/cfg/env.h>
#include <spdlog/sinks/stdout_color_sinks.h>
#include <spdlog/spdlog.h>

namespace Kovra::Engine::Log {

namespace {

std::atomic<int> errorCount;
std::mutex capturesMutex;
std::vector<Capture*> captures;

// Built when the first line is logged. The environment's levels are loaded before the logger is
// made, so that it starts out with them.
spdlog::logger& Output() {
    static const std::shared_ptr<spdlog::logger> logger = [] {
        spdlog::cfg::load_env_levels();
        auto made = spdlog::stderr_color_mt("kovra");
        made->set_pattern("%H:%M:%S.%e %^%l%$: %v");
        return made;
    }();
    return *logger;
}

}  // namespace

void Write(Level level, std::string_view line) {
    // Indexed by the number of a `Level`, so it must keep that enum's order: `Warning` is 2 and
    // picks `warn`.
    constexpr spdlog::level::level_enum Levels[] = {spdlog::level::debug, spdlog::level::info,
                                                    spdlog::level::warn, spdlog::level::err};
    if (level == Level::Error) ++errorCount;
    Output().log(Levels[static_cast<int>(level)], line);

    // Captures also get the lines that the logger's level hides.
    const std::scoped_lock lock(capturesMutex);
    for (Capture* capture : captures) capture->_lines.emplace_back(level, line);
}

int ErrorCount() {
    return errorCount;
}

Capture::Capture() {
    const std::scoped_lock lock(capturesMutex);
    captures.push_back(this);
}

Capture::~Capture() {
    const std::scoped_lock lock(capturesMutex);
    std::erase(captures, this);
}

std::vector<std::string> Capture::Lines(Level level) const {
    // Another thread may be appending to `_lines` through `Write`.
    const std::scoped_lock lock(capturesMutex);
    std::vector<std::string> lines;
    for (const auto& [lineLevel, line] : _lines) {
        if (lineLevel == level) lines.push_back(line);
    }
    return lines;
}

bool Capture::Contains(std::string_view text) const {
    const std::scoped_lock lock(capturesMutex);
    return std::ranges::any_of(
        _lines, [&](const auto& entry) { return entry.second.find(text) != std::string::npos; });
}

}  // namespace Kovra::Engine::Log
