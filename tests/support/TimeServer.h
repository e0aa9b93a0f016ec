#pragma once

#include <atomic>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "engine/services/network/Tcp.h"

namespace Kovra {

/// Plays the public time server on a free loopback port. Its clock stands still until it is
/// moved, and it can hold its replies back to play a slow server.
class TimeServer {
public:
    explicit TimeServer(double time);

    /// The address of its JSON endpoint.
    std::string Url() const;
    void Advance(double seconds) { _time.fetch_add(seconds); }
    double Time() const { return _time; }
    /// Held requests wait, and are answered with the time of their release.
    void Hold(bool isHolding) { _isHolding = isHolding; }
    /// Requests that have come in, answered or not.
    int Requests() const { return _requests; }

private:
    struct Client;

    void Run(std::stop_token stop);

    Engine::TcpListener _listener{0};
    std::atomic<double> _time;
    std::atomic<bool> _isHolding = false;
    std::atomic<int> _requests = 0;
    std::jthread _thread;
};

}  // namespace Kovra
