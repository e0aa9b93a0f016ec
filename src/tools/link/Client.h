#pragma once

#include <atomic>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <thread>

#include "engine/core/Task.h"
#include "foundation/link/DebugTcpFrame.h"
#include "tools/link/Messages.h"

namespace Kovra::Engine {
class TcpConnection;
}

namespace Kovra::Debug::TcpServer {

/// One connection to the desktop's file server. The callbacks run one at a time, in order, on a
/// thread of the client's own; none runs once it is destroyed. There is no reconnecting.
class Client : public MessageBuilder {
public:
    using StateCallback = std::function<bool()>;
    using MessageCallback = std::function<bool(const std::string& payload)>;

    /// Connects, or throws within five seconds. With `debug` the client logs its diagnostics.
    Client(std::string serverIp, int serverPort, StateCallback serverConnected,
           StateCallback serverDisconnected, MessageCallback messageReceived, bool debug);
    virtual ~Client();

    const std::string& ServerIp() const { return _ServerIp; }
    /// False once the stream has ended, a write has failed or `Dispose` has run.
    bool IsConnected() const { return _Connected; }
    void Dispose() { Dispose(true); }

    /// Sends one frame. A failure disposes the client.
    bool Send(std::string_view data) { return MessageWrite(data); }
    Task<bool> SendAsync(std::string data) { return MessageWriteAsync(std::move(data)); }
    bool SendStringMessage(const std::string& str, MessageTarget target,
                           const std::string& fileName) {
        return Send(CreateOutPutStringMessage(str, target, fileName));
    }
    template <Record T>
    bool SendObjectMessage(const T& obj, MessageTarget target, const std::string& fileName) {
        return Send(CreateOutPutObjectMessage(obj, target, fileName));
    }

    /// Waits for a frame in the receiving thread's stead. None for a bad frame and a lost link.
    std::optional<std::string> MessageRead() { return ReadFrame("MessageRead"); }

    void Log(std::string_view msg) const;
    void LogException(std::string_view method, const std::exception& e) const;
    static std::string BytesToHex(std::string_view data);

protected:
    virtual void Dispose(bool disposing);

private:
    bool MessageWrite(std::string_view data);
    Task<bool> MessageWriteAsync(std::string data);
    bool WriteFrame(std::string_view method, std::string_view data);

    void DataReceiver();
    std::optional<std::string> MessageReadAsync() { return ReadFrame("MessageReadAsync"); }
    std::optional<std::string> ReadFrame(std::string_view method);

    std::atomic<bool> _Disposed = false;
    std::string _SourceIp;
    int _SourcePort = 0;
    std::string _ServerIp;
    int _ServerPort;
    bool _Debug;
    /// It keeps two sends from interleaving, and closing it wakes the receiving thread.
    std::unique_ptr<TcpConnection> _Client;
    std::atomic<bool> _Connected = false;
    MessageCallback _MessageReceived;
    StateCallback _ServerConnected;
    StateCallback _ServerDisconnected;

    std::mutex _readLock;
    DebugTcpFrame::Reader _reader;
    std::vector<Task<bool>> _pendingWrites;
    std::thread _receiver;
};

}  // namespace Kovra::Debug::TcpServer
