#pragma once

#include <concepts>
#include <string>
#include <string_view>

#include <fmt/core.h>

#include "engine/core/Fwd.h"

namespace Kovra::Engine {

/// A count and its noun, which is singular for one: "1 entry", "3 entries".
template <std::integral Count>
std::string Counted(Count count, std::string_view one, std::string_view many) {
    return fmt::format("{} {}", count, count == 1 ? one : many);
}

}  // namespace Kovra::Engine
