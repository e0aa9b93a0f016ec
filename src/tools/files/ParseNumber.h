#pragma once

#include <charconv>
#include <cmath>
#include <optional>
#include <string_view>

namespace Kovra {

/// A decimal number that may have a sign, and white space around it. None for any other text, and
/// for a number that `T` can't hold.
template <class T>
std::optional<T> ParseNumber(std::string_view text) {
    constexpr std::string_view WhiteSpace = " \t\r\n";
    const std::size_t first = text.find_first_not_of(WhiteSpace);
    if (first == text.npos) return std::nullopt;
    text = text.substr(first, text.find_last_not_of(WhiteSpace) + 1 - first);
    if (text.starts_with('+') && !text.starts_with("+-")) text.remove_prefix(1);

    T number{};
    const char* end = text.data() + text.size();
    const auto [stop, error] = std::from_chars(text.data(), end, number);
    if (error != std::errc() || stop != end || !std::isfinite(number)) return std::nullopt;
    return number;
}

}  // namespace Kovra
