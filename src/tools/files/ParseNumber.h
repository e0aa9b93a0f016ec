#pragma once

#include <charconv>
#include <cmath>
#include <optional>
#include <string_view>

#include "tools/files/Blanks.h"

namespace Kovra {

/// A decimal number that may have a sign, and white space around it. None for any other text, and
/// for a number that `T` can't hold.
template <class T>
std::optional<T> ParseNumber(std::string_view text) {
    text = WithoutBlanksAround(text);
    if (text.starts_with('+') && !text.starts_with("+-")) text.remove_prefix(1);

    T number{};
    const char* end = text.data() + text.size();
    const auto [stop, error] = std::from_chars(text.data(), end, number);
    if (error != std::errc() || stop != end || !std::isfinite(number)) return std::nullopt;
    return number;
}

}  // namespace Kovra
