/*
 * Runs one query over the sources in turn, stopping at the first success.
 */
#include "foundation/time/TimeGetter.h"

#include "engine/core/Log.h"

namespace Kovra {

Routine TimeGetter::UpdateTime() {
    Log::Debug("TimeGetter::UpdateTime -start-");
    _isUpdating = true;

    bool success = false;
    for (const auto& source : _timeSources) {
        co_await source->UpdateTime();
        success = source->IsSccessUpdate();
        if (success) {
            _nowTime = source->NowTime();
            break;
        }
    }

    if (success) {
        Log::Debug("TimeGetter::UpdateTime -finish-  success! time is {}", _nowTime);
    } else {
        Log::Debug("TimeGetter::UpdateTime -finish-  feild...");
    }
    _isInitialized = _isInitialized || success;
    // Set after a failure too, as `LifeManager` spaces its queries by it and would otherwise start
    // another at once.
    _lastCheck = WallClock::Present();
    _isUpdating = false;
}

}  // namespace Kovra
