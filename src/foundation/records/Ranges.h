#pragma once

#include <cmath>
#include <string>
#include <string_view>
#include <vector>

#include <fmt/format.h>

namespace Kovra {

/// What loading a record changed to bring its values within what the game can use, one line a
/// value, so that an edited or damaged value costs the player that value alone.
class RangeNotes {
public:
    /// Holds the value within [lowest, highest]. A record holds no NaN or infinity: JSON has none,
    /// a number beyond a double makes the record damaged, and one beyond a float is read as the
    /// largest float.
    template <class T>
    void Hold(std::string_view name, T& value, T lowest, T highest) {
        const T held = value < lowest ? lowest : highest < value ? highest : value;
        if (held == value) return;
        _lines.push_back(fmt::format("{} {} is out of range, and {} is used", name, value, held));
        value = held;
    }

    /// Holds the value at or below `highest`; a value that is no number, or an infinite one, is
    /// taken as too high, since the game can do nothing with it.
    void HoldAtMost(std::string_view name, double& value, double highest) {
        if (std::isfinite(value) && value <= highest) return;
        _lines.push_back(
            fmt::format("{} {} is out of range, and {} is used", name, value, highest));
        value = highest;
    }

    const std::vector<std::string>& Lines() const { return _lines; }

private:
    std::vector<std::string> _lines;
};

}  // namespace Kovra
