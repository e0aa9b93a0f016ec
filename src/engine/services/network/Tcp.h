#pragma once

#include <chrono>
#include <memory>
#include <string>
#include <string_view>

namespace Kovra::Engine {

/// One TCP connection. A thread of its own takes bytes in as they come, so they can be collected
/// once a frame (`Receive`) or waited for on another thread (`Read`). Any thread may call it.
class TcpConnection {
public:
    /// Connects to a host name or address. Null when the time runs out; throws when the connection
    /// is refused or the host can't be found.
    static std::unique_ptr<TcpConnection> Connect(const std::string& host, int port,
                                                  std::chrono::milliseconds timeOut);
    ~TcpConnection();

    /// Returns once all the bytes are with the system; two sends never interleave. Throws, and
    /// closes the connection, when the peer is gone or has taken nothing for seconds.
    void Send(std::string_view bytes);
    /// Everything that has arrived and not been taken yet. Never waits.
    std::string Receive();
    /// Waits for at least one byte and takes at most `maxSize`. Empty at the end of the stream.
    std::string Read(std::size_t maxSize);

    /// False once either side has closed. What arrived before that can still be taken.
    bool IsOpen() const;
    /// Also wakes a thread that waits in `Read`.
    void Close();

    const std::string& LocalAddress() const;
    int LocalPort() const;

private:
    friend class TcpListener;
    struct Link;

    explicit TcpConnection(std::unique_ptr<Link> link);

    std::unique_ptr<Link> _link;
};

/// Takes connections from this machine alone.
class TcpListener {
public:
    /// Port 0 picks a free one. Throws when the port can't be had.
    explicit TcpListener(int port);
    ~TcpListener();

    int Port() const;
    /// The next waiting connection, or null. Never waits.
    std::unique_ptr<TcpConnection> Accept();

private:
    struct Acceptor;

    std::unique_ptr<Acceptor> _acceptor;
};

}  // namespace Kovra::Engine
