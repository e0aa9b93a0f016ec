#pragma once

#include <stdexcept>
#include <utility>

#include <fmt/core.h>

#include "engine/core/Fwd.h"

namespace Kovra::Engine {

/// The exception of the engine and the game. Its text is fit to show: it names what was wrong.
class Error : public std::runtime_error {
public:
    template <class... Args>
    explicit Error(fmt::format_string<Args...> format, Args&&... args)
        : std::runtime_error(fmt::format(format, std::forward<Args>(args)...)) {}
};

}  // namespace Kovra::Engine
