/*
 * Provides the time from a server's JSON reply or from the device's clock. `UpdateTime` leaves its
 * result in the source, where `TimeGetter` reads the success flag first and takes the time only if
 * it is set.
 */
#include "foundation/time/TimeSources.h"

#include "engine/core/Fields.h"
#include "engine/core/Log.h"
#include "engine/services/Platform.h"
#include "engine/services/network/HttpRequest.h"
#include "foundation/time/WallClock.h"

namespace Kovra {
namespace {

Routine WaitOneFrame() {
    co_await NextFrame{};
}

}  // namespace

void UrlTimeSource::HttpData::Describe(Fields& fields) {
    fields("id", id);
    fields("it", it);
    fields("st", st);
    fields("leap", leap);
    fields("next", next);
    fields("step", step);
}

Routine UrlTimeSource::UpdateTime() {
    // Cleared first, so that an early return or a failed request can't pass for the success of an
    // earlier query.
    _isSccessUpdate = false;
    if (!Platform::Get().IsInternetReachable()) {
        Log::Debug("UrlTimeSource::UpdateTime  the network is not reachable");
        co_return;
    }

    const HttpRequest request(SourceURL, std::chrono::seconds(TimeOutSpan));
    Log::Debug("UrlTimeSource::UpdateTime  request started: {}", SourceURL);
    while (!request.IsDone()) co_await NextFrame{};
    Log::Debug("UrlTimeSource::UpdateTime  request ended");

    const HttpResponse& response = request.Response();
    if (response.IsNetworkError()) {
        Log::Debug("UrlTimeSource::UpdateTime  network error: {}", response.NetworkError);
    } else if (response.IsHttpError()) {
        Log::Debug("UrlTimeSource::UpdateTime  HTTP error {}", response.Status);
    } else {
        TakeReply(response.Body);
    }
}

void UrlTimeSource::TakeReply(const std::string& body) {
    try {
        // A reply without `st` becomes 0, which the range check below rejects like any other
        // unusable time.
        const double time = FromJson<HttpData>(body).st.value_or(0);
        // Far enough beyond the year 9999, adding a life's wait no longer changes the number.
        constexpr double EndOfYear9999 = 253'402'300'800;
        if (time <= 0 || time >= EndOfYear9999) throw Error("st is missing or is no time");
        // Reached only by a time in range, so a bad reply leaves the earlier one in place. The
        // exception ends in this method, which lets `TimeGetter` go on to its next source.
        _nowTime = time;
        _isSccessUpdate = true;
        Log::Debug("UrlTimeSource::UpdateTime  Success!");
    } catch (const std::exception& failure) {
        Log::Debug("UrlTimeSource::UpdateTime  unusable reply: {}", failure.what());
    }
}

double LocalTimeSource::Read() {
    // Read as a clock of UTC+9, which is what the conversion expects, so that the device's own
    // zone, and its summer time, move no life.
    return static_cast<double>(TimeUtility::ToUnixTime(WallClock::NowAt(std::chrono::hours(9))));
}

Routine LocalTimeSource::UpdateTime() {
    Log::Debug("UrlTimeSource::UpdateTime  LocalTimeSource Success!");
    _nowTime = Read();
    _isSccessUpdate = true;
    // This method is no coroutine itself: the clock is read during the call, and only the returned
    // routine waits a frame.
    return WaitOneFrame();
}

}  // namespace Kovra
