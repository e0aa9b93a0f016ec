#pragma once

#include <chrono>
#include <functional>
#include <string>

namespace Kovra {

/// What the device's clock shows, in whatever time zone it is set to.
using LocalDateTime = std::chrono::local_time<std::chrono::milliseconds>;
/// A moment, the same in every time zone.
using UnixDateTime = std::chrono::sys_time<std::chrono::milliseconds>;

/// The game's only way to read the date and time, so that a test can move them.
namespace WallClock {

/// The present moment, by which time is measured.
UnixDateTime Present();
/// The present as the device's clock shows it, for a person to read.
LocalDateTime Now();
/// The present as a clock shows it that is `utcOffset` ahead of UTC, whatever the device's zone.
LocalDateTime NowAt(std::chrono::seconds utcOffset);

/// Replaces the device's clock; null brings it back.
void SetSource(std::function<UnixDateTime()> source);

/// Formats with the codes of `strftime`, as in "%Y%m%d_%H%M%S".
std::string Format(LocalDateTime time, const char* pattern);

}  // namespace WallClock

namespace TimeUtility {

/// The Unix time, rounded down, of a clock reading taken as UTC+9 whatever the device's zone.
std::int64_t ToUnixTime(LocalDateTime time);

}  // namespace TimeUtility

}  // namespace Kovra
