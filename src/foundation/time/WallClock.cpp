/*
 * Gives every reading from one source, the replacement if set or else the system clock. Now and
 * NowAt shift that moment by an offset, and Format splits the shifted reading without a second
 * shift.
 */
#include "foundation/time/WallClock.h"

#include <ctime>

namespace Kovra {
namespace {

using namespace std::chrono;

// Empty means the system clock. It is one value for the whole program, with no lock around it.
std::function<UnixDateTime()> replacement;

LocalDateTime Shown(UnixDateTime time, seconds utcOffset) {
    return LocalDateTime(time.time_since_epoch() + utcOffset);
}

}  // namespace

UnixDateTime WallClock::Present() {
    return replacement ? replacement() : floor<milliseconds>(system_clock::now());
}

LocalDateTime WallClock::Now() {
    const UnixDateTime present = Present();
    const std::time_t unixTime = system_clock::to_time_t(present);
    std::tm local{};
    localtime_r(&unixTime, &local);
    return Shown(present, seconds(local.tm_gmtoff));
}

LocalDateTime WallClock::NowAt(seconds utcOffset) {
    return Shown(Present(), utcOffset);
}

void WallClock::SetSource(std::function<UnixDateTime()> source) {
    replacement = std::move(source);
}

std::string WallClock::Format(LocalDateTime time, const char* pattern) {
    // The zone's offset is already in the reading, so it is split up as if it were UTC.
    const std::time_t reading = floor<seconds>(time.time_since_epoch()).count();
    std::tm fields{};
    gmtime_r(&reading, &fields);
    char text[64];
    // A result over 63 characters makes strftime return 0, which gives an empty string.
    return {text, std::strftime(text, sizeof text, pattern, &fields)};
}

std::int64_t TimeUtility::ToUnixTime(LocalDateTime time) {
    // A reading of 09:00:00.000 on 1 January 1970 gives 0, and one half a second earlier gives -1.
    return floor<seconds>(time.time_since_epoch() - hours(9)).count();
}

}  // namespace Kovra
