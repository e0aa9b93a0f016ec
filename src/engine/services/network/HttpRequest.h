#pragma once

#include <atomic>
#include <chrono>
#include <string>
#include <thread>

namespace Kovra::Engine {

struct HttpResponse {
    long Status = 0;
    std::string Body;
    /// Why no answer came (no such host, refused, timed out); empty when one did.
    std::string NetworkError;

    bool IsNetworkError() const { return !NetworkError.empty(); }
    bool IsHttpError() const { return Status >= 400; }
};

/// One HTTP or HTTPS GET. It starts when made and runs beside the frames, so a routine waits for it
/// with `while (!request.IsDone()) co_await NextFrame{};`. Destroying it gives it up at once.
class HttpRequest {
public:
    /// With an empty address the request has already failed when this returns.
    HttpRequest(std::string url, std::chrono::milliseconds timeOut);

    bool IsDone() const { return _isDone; }
    /// Throws until the request is done.
    const HttpResponse& Response() const;

private:
    HttpResponse _response;
    std::atomic<bool> _isDone = false;
    std::jthread _worker;  // last, so that it is joined before what it writes to goes
};

}  // namespace Kovra::Engine
