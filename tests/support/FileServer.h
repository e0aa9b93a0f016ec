#pragma once

#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <thread>

#include "engine/core/Fwd.h"
#include "engine/services/network/Tcp.h"

namespace Kovra {

/// Plays the desktop's file server on a free loopback port, with its files in memory. It serves
/// the connection that was made last.
class FileServer {
public:
    /// The replies that it holds back while it is silent go out late, as soon as it answers again.
    enum class Manner { Answers, StaysSilent, HangsUp };

    FileServer();

    int Port() const { return _port; }
    void SetManner(Manner manner);
    /// Gives `goodReplies` as usual, then sends what `spoil` makes of the next one's payload,
    /// unframed, and hangs up.
    void SpoilReply(int goodReplies, std::function<std::string(const std::string&)> spoil);
    /// Gives `goodReplies` as usual, then repeats the last of them in place of the next one's,
    /// and stays one behind until the next connection, as a server may that answers twice.
    void RepeatReply(int goodReplies);
    /// Paths are as the requests give them: "./Stage/a.json".
    void Store(const std::string& path, std::string text);
    /// Empty for a file that it doesn't have.
    std::string Read(const std::string& path);

private:
    void Run(std::stop_token stop);
    void Serve(const std::string& request, TcpConnection& connection);
    /// Sends the replies that it owes, unless it is silent. The mutex is held.
    void Answer(TcpConnection& connection);

    TcpListener _listener{0};
    int _port = _listener.Port();
    std::mutex _mutex;
    Manner _manner = Manner::Answers;
    int _goodReplies = 0;
    std::function<std::string(const std::string&)> _spoil;
    /// How many replies it gives before it falls behind; none while it keeps up.
    std::optional<int> _repeatAfter;
    std::string _lastReply;
    std::map<std::string, std::string> _files;
    /// Owed on the present connection. Only the thread touches them.
    std::deque<std::string> _replies;
    std::jthread _thread;
};

}  // namespace Kovra
