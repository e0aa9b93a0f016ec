#pragma once

#include <cstdlib>
#include <ctime>
#include <optional>
#include <string>

namespace Kovra {

/// Sets the device's time zone, and puts back the one before when it goes. A test whose
/// expectations are written in one zone's clock sets that zone, so that it passes wherever it
/// runs.
class TimeZone {
public:
    TimeZone() {
        if (const char* zone = std::getenv("TZ")) _before = zone;
    }
    explicit TimeZone(const char* zone) : TimeZone() { Set(zone); }
    ~TimeZone() {
        if (_before) {
            setenv("TZ", _before->c_str(), 1);
        } else {
            unsetenv("TZ");
        }
        tzset();
    }
    TimeZone(const TimeZone&) = delete;
    TimeZone& operator=(const TimeZone&) = delete;

    static void Set(const char* zone) {
        setenv("TZ", zone, 1);
        tzset();
    }

private:
    std::optional<std::string> _before;
};

}  // namespace Kovra
