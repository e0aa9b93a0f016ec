#pragma once

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <variant>

#include "tools/files/Blanks.h"

namespace Kovra {

/// Why a text gives no number of a type.
enum class NumberFault {
    NotANumber,
    /// Out of range: too large for the type either side of 0.
    TooLarge,
    /// Out of range: so near 0 that a float can't tell it from 0.
    TooNearZero,
    /// A decimal that a float can only round, such as 99999999999 or 0.123456789.
    Rounded,
};

namespace ParseNumberDetail {

/// A decimal as its significant digits, without zeros at either end, and the power of ten of the
/// last; 0 has no digits. Exact, so that two texts of one number, such as "1e+11" and
/// "100000000000", are equal. Takes a text that `std::from_chars` has read whole.
struct Decimal {
    bool IsNegative = false;
    std::string Digits;
    std::int64_t Exponent = 0;

    bool operator==(const Decimal&) const = default;
    /// Whether it is 1 or more, either side of 0.
    bool IsLarge() const { return !Digits.empty() && std::ssize(Digits) + Exponent > 0; }
};

inline std::optional<Decimal> ReadDecimal(std::string_view text) {
    Decimal decimal;
    decimal.IsNegative = text.starts_with('-');
    if (decimal.IsNegative) text.remove_prefix(1);
    const std::size_t e = text.find_first_of("eE");
    if (e != text.npos) {
        std::string_view power = text.substr(e + 1);
        if (power.starts_with('+')) power.remove_prefix(1);
        const auto [stop, error] =
            std::from_chars(power.data(), power.data() + power.size(), decimal.Exponent);
        // Far beyond any float either way, and far enough from the ends of the type that the
        // digits can be counted onto it.
        constexpr std::int64_t Farthest = std::int64_t(1) << 40;
        if (error == std::errc::result_out_of_range) {
            decimal.Exponent = power.starts_with('-') ? -Farthest : Farthest;
        } else if (error != std::errc()) {
            return std::nullopt;
        }
        decimal.Exponent = std::clamp(decimal.Exponent, -Farthest, Farthest);
        text = text.substr(0, e);
    }
    if (const std::size_t point = text.find('.'); point != text.npos)
        decimal.Exponent -= std::ssize(text) - 1 - static_cast<std::int64_t>(point);
    for (const char letter : text) {
        if (letter != '.' && (letter != '0' || !decimal.Digits.empty())) decimal.Digits += letter;
    }
    while (decimal.Digits.ends_with('0')) {
        decimal.Digits.pop_back();
        ++decimal.Exponent;
    }
    if (decimal.Digits.empty()) return Decimal{};
    return decimal;
}

}  // namespace ParseNumberDetail

/// A decimal number that may have a sign, and white space around it, or why the text is none that
/// `T` holds as it is written. A float that would round the number, so that another would be kept
/// than was written, is refused too.
template <class T>
std::variant<T, NumberFault> ParseExactNumber(std::string_view text) {
    text = WithoutBlanksAround(text);
    if (text.starts_with('+') && !text.starts_with("+-")) text.remove_prefix(1);

    T number{};
    const char* end = text.data() + text.size();
    const auto [stop, error] = std::from_chars(text.data(), end, number);
    if (stop != end || (error != std::errc() && error != std::errc::result_out_of_range))
        return NumberFault::NotANumber;
    using ParseNumberDetail::ReadDecimal;
    const std::optional<ParseNumberDetail::Decimal> typed = ReadDecimal(text);
    if (error == std::errc::result_out_of_range) {
        return !typed || typed->IsLarge() ? NumberFault::TooLarge : NumberFault::TooNearZero;
    }
    if constexpr (std::is_floating_point_v<T>) {
        if (!std::isfinite(number)) return NumberFault::NotANumber;
        // Its shortest digits, which records are written with: 2147483648 is written 2147483600.
        char kept[64];
        const auto written =
            std::to_chars(kept, std::end(kept), number, std::chars_format::scientific);
        if (!typed || ReadDecimal({kept, written.ptr}) != typed) return NumberFault::Rounded;
    }
    return number;
}

/// A decimal number that may have a sign, and white space around it. None for any other text, and
/// for a number that `T` can't hold; a float may round it.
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
