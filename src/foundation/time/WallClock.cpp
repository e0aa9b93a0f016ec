#include "foundation/time/WallClock.h"

#include <ctime>

namespace Kovra {
namespace {

using namespace std::chrono;

std::function<LocalDateTime()> replacement;

LocalDateTime ReadDeviceClock() {
    const auto now = system_clock::now();
    const std::time_t unixTime = system_clock::to_time_t(now);
    std::tm local{};
    localtime_r(&unixTime, &local);
    return LocalDateTime(floor<milliseconds>(now.time_since_epoch()) + seconds(local.tm_gmtoff));
}

}  // namespace

LocalDateTime WallClock::Now() {
    return replacement ? replacement() : ReadDeviceClock();
}

void WallClock::SetSource(std::function<LocalDateTime()> source) {
    replacement = std::move(source);
}

std::string WallClock::Format(LocalDateTime time, const char* pattern) {
    // The zone's offset is already in the reading, so it is split up as if it were UTC.
    const std::time_t reading = floor<seconds>(time.time_since_epoch()).count();
    std::tm fields{};
    gmtime_r(&reading, &fields);
    char text[64];
    return {text, std::strftime(text, sizeof text, pattern, &fields)};
}

std::int64_t TimeUtility::ToUnixTime(LocalDateTime time) {
    return floor<seconds>(time.time_since_epoch() - hours(9)).count();
}

}  // namespace Kovra
