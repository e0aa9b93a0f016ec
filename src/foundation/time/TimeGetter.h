#pragma once

#include <memory>
#include <vector>

#include "foundation/time/TimeSources.h"
#include "foundation/time/WallClock.h"

namespace Kovra {

/// Asks its sources for the time in the order they were added, until one answers.
class TimeGetter {
public:
    void AddTimeSource(std::unique_ptr<ITimeSource> source) {
        _timeSources.push_back(std::move(source));
    }

    Routine UpdateTime();

    /// The Unix time that the last successful query gave.
    double NowTime() const { return _nowTime; }
    /// Whether any query has succeeded.
    bool IsInitialized() const { return _isInitialized; }
    bool IsUpdadingNowTime() const { return _isUpdating; }
    /// When the last query ended; until then, when the getter was made. A moment, not a reading
    /// of the device's clock, so that the end of summer time doesn't hold the next query back.
    UnixDateTime LasUpdateCheckDateTime() const { return _lastCheck; }

private:
    double _nowTime = 0;
    bool _isInitialized = false;
    bool _isUpdating = false;
    UnixDateTime _lastCheck = WallClock::Present();
    std::vector<std::unique_ptr<ITimeSource>> _timeSources;
};

}  // namespace Kovra
