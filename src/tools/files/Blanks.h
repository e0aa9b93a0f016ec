#pragma once

#include <string_view>

namespace Kovra {

/// What typed text may have around it that no one means as part of it.
inline constexpr std::string_view Blanks = " \t\n\r\f\v";

/// The text without the blanks at either end; empty when it holds nothing else.
constexpr std::string_view WithoutBlanksAround(std::string_view text) {
    const std::size_t first = text.find_first_not_of(Blanks);
    if (first == text.npos) return {};
    return text.substr(first, text.find_last_not_of(Blanks) + 1 - first);
}

}  // namespace Kovra
