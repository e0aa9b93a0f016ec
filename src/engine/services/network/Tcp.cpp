/*
 * Gives blocking calls over asio's asynchronous sockets. `Connect` runs the resolve and connect
 * handlers on the caller's thread, then the constructor calls `Start`, which moves the context to
 * a thread of its own. From there that thread fills `Inbox`, while `Send` and `Close` reach the
 * socket by posting to its context. A thread that needs both locks takes `SendMutex` before
 * `InboxMutex`. Accepted sockets get a `Link` too, so both kinds of connection behave alike.
 */
#include "engine/services/network/Tcp.h"

#include <array>
#include <condition_variable>
#include <future>
#include <mutex>
#include <optional>
#include <thread>
#include <utility>

#include <asio/connect.hpp>
#include <asio/executor_work_guard.hpp>
#include <asio/io_context.hpp>
#include <asio/ip/tcp.hpp>
#include <asio/post.hpp>
#include <asio/write.hpp>

#include "engine/core/Error.h"

namespace Kovra::Engine {

using asio::ip::tcp;

namespace {

// Bounds the wait for a whole `Send`, however many partial writes it takes.
constexpr std::chrono::seconds SendTimeOut(5);

// The check comes before the cast, which would wrap: 65616 would quietly become port 80.
std::uint16_t CheckedPort(int port) {
    if (!std::in_range<std::uint16_t>(port)) throw Error("{} is not a TCP port", port);
    return static_cast<std::uint16_t>(port);
}

}  // namespace

/// Once `Start` has run, only `Thread` touches the socket.
struct TcpConnection::Link {
    // Declared first so that it is destroyed last; the guard and the socket refer to it.
    asio::io_context Context;
    // Without this, `run` would return once reading has stopped, and a `Send` or `Close` posted
    // later would never be handled.
    asio::executor_work_guard<asio::io_context::executor_type> KeepRunning{Context.get_executor()};
    tcp::socket Socket{Context};
    std::array<char, 4096> Chunk;
    std::string LocalAddress;
    int LocalPort = 0;

    // Held for all of `Send`, because one `async_write` may take several writes, between which
    // another could slip in.
    std::mutex SendMutex;
    // Guards `Inbox` and `IsOpen`.
    std::mutex InboxMutex;
    std::condition_variable InboxChanged;
    std::string Inbox;
    bool IsOpen = true;

    std::jthread Thread;

    // The address is stored before the thread exists and never changes after, so it can be read
    // without a lock. The first read is queued before `run` begins.
    void Start() {
        const tcp::endpoint local = Socket.local_endpoint();
        LocalAddress = local.address().to_string();
        LocalPort = local.port();
        Socket.set_option(tcp::no_delay(true));
        ReadNextChunk();
        Thread = std::jthread([this] { Context.run(); });
    }

    // One read is pending at a time, so `Chunk` is copied out before it is filled again. The end
    // of the stream arrives as an error too and ends the chain, as does a `Close` from another
    // thread. Starting the next read under the lock can't deadlock: asio never calls the handler
    // from within `async_read_some`.
    void ReadNextChunk() {
        Socket.async_read_some(asio::buffer(Chunk),
                               [this](std::error_code error, std::size_t size) {
                                   const std::scoped_lock lock(InboxMutex);
                                   Inbox.append(Chunk.data(), size);
                                   if (error) IsOpen = false;
                                   if (IsOpen) ReadNextChunk();
                                   InboxChanged.notify_all();
                               });
    }
};

// When time runs out, handlers still pending are destroyed with the context and not called, so
// their references to these locals are never followed.
std::unique_ptr<TcpConnection> TcpConnection::Connect(const std::string& host, int port,
                                                      std::chrono::milliseconds timeOut) {
    auto link = std::make_unique<Link>();
    std::optional<std::error_code> outcome;
    tcp::resolver resolver(link->Context);
    const auto connected = [&](std::error_code error, const tcp::endpoint&) { outcome = error; };
    const auto resolved = [&](std::error_code error, const tcp::resolver::results_type& addresses) {
        if (error) {
            outcome = error;
        } else {
            asio::async_connect(link->Socket, addresses, connected);
        }
    };
    resolver.async_resolve(host, std::to_string(CheckedPort(port)), resolved);

    const auto deadline = std::chrono::steady_clock::now() + timeOut;
    // One deadline covers both resolving and connecting. `KeepRunning` keeps the context from
    // running out of work, so 0 means that time is up.
    while (!outcome) {
        if (link->Context.run_one_until(deadline) == 0) return nullptr;
    }
    if (*outcome) throw Error("Can't connect to {}:{}: {}", host, port, outcome->message());
    return std::unique_ptr<TcpConnection>(new TcpConnection(std::move(link)));
}

TcpConnection::TcpConnection(std::unique_ptr<Link> link) : _link(std::move(link)) {
    _link->Start();
}

// The order matters: `Close` ends the pending read and dropping the guard lets `run` return. With
// either left out, `join` would wait forever.
TcpConnection::~TcpConnection() {
    Close();
    _link->KeepRunning.reset();
    _link->Thread.join();
}

void TcpConnection::Send(std::string_view bytes) {
    const std::scoped_lock lock(_link->SendMutex);
    if (!IsOpen()) throw Error("Can't send: the connection is closed");

    std::promise<std::error_code> written;
    std::future<std::error_code> outcome = written.get_future();
    // `bytes` is only a view of the caller's memory, so `Send` may not return before the write
    // handler has run.
    asio::post(_link->Context, [this, bytes, written = std::move(written)]() mutable {
        asio::async_write(
            _link->Socket, asio::buffer(bytes),
            [written = std::move(written)](std::error_code error, std::size_t) mutable {
                written.set_value(error);
            });
    });
    // Closing aborts the write, which must have ended before `bytes` may go.
    if (outcome.wait_for(SendTimeOut) == std::future_status::timeout) Close();
    // Also waits for the aborted write to report after a timeout.
    if (const std::error_code error = outcome.get()) {
        Close();
        throw Error("Can't send: {}", error.message());
    }
}

std::string TcpConnection::Receive() {
    const std::scoped_lock lock(_link->InboxMutex);
    return std::exchange(_link->Inbox, {});
}

// Takes from the front and leaves the rest: "abcdef" with a `maxSize` of 4 gives "abcd", then
// "ef". A `maxSize` of 0 gives an empty string even when the stream hasn't ended.
std::string TcpConnection::Read(std::size_t maxSize) {
    std::unique_lock lock(_link->InboxMutex);
    _link->InboxChanged.wait(lock, [this] { return !_link->Inbox.empty() || !_link->IsOpen; });
    std::string bytes = _link->Inbox.substr(0, maxSize);
    _link->Inbox.erase(0, bytes.size());
    return bytes;
}

bool TcpConnection::IsOpen() const {
    const std::scoped_lock lock(_link->InboxMutex);
    return _link->IsOpen;
}

// `IsOpen` changes at once, but the socket is closed later on its own thread. Calling it again
// does no harm.
void TcpConnection::Close() {
    const std::scoped_lock lock(_link->InboxMutex);
    _link->IsOpen = false;
    _link->InboxChanged.notify_all();
    asio::post(_link->Context, [&socket = _link->Socket] {
        std::error_code ignored;
        socket.close(ignored);
    });
}

const std::string& TcpConnection::LocalAddress() const {
    return _link->LocalAddress;
}

int TcpConnection::LocalPort() const {
    return _link->LocalPort;
}

struct TcpListener::Acceptor {
    asio::io_context Context;
    tcp::acceptor Socket{Context};
};

TcpListener::TcpListener(int port) : _acceptor(std::make_unique<Acceptor>()) {
    const tcp::endpoint loopback(asio::ip::address_v4::loopback(), CheckedPort(port));
    try {
        _acceptor->Socket = tcp::acceptor(_acceptor->Context, loopback);
        // Lets `Accept` return at once with an error when nobody is waiting.
        _acceptor->Socket.non_blocking(true);
    } catch (const std::system_error& error) {
        throw Error("Can't listen on port {}: {}", port, error.code().message());
    }
}

TcpListener::~TcpListener() = default;

// Asks the socket, so that a port of 0 comes back as the number the system picked.
int TcpListener::Port() const {
    return _acceptor->Socket.local_endpoint().port();
}

std::unique_ptr<TcpConnection> TcpListener::Accept() {
    std::error_code nobodyWaits;
    tcp::socket socket = _acceptor->Socket.accept(nobodyWaits);
    if (nobodyWaits) return nullptr;

    auto link = std::make_unique<TcpConnection::Link>();
    // A socket stays tied to the context it was made with, so only its native handle moves over to
    // the link's own context.
    link->Socket.assign(tcp::v4(), socket.release());
    return std::unique_ptr<TcpConnection>(new TcpConnection(std::move(link)));
}

}  // namespace Kovra::Engine
