/*
 * Keeps one TCP connection open and passes frames over it in both directions. The constructor
 * connects and starts a thread that reads frames and hands their payloads to a callback, while
 * sends run on the caller's thread or as pool tasks. The threads share one connected flag: a
 * failed write, a disposal or the end of the stream clears it, and that ends the receiving loop.
 */
#include "tools/link/Client.h"

#include "engine/core/Log.h"
#include "engine/services/network/Tcp.h"

namespace Kovra::Debug::TcpServer {
namespace {

constexpr std::chrono::seconds ConnectTimeOut(5);
constexpr std::size_t ChunkSize = 2048;

}  // namespace

Client::Client(std::string serverIp, int serverPort, StateCallback serverConnected,
               StateCallback serverDisconnected, MessageCallback messageReceived, bool debug)
    : _ServerIp(std::move(serverIp)),
      _ServerPort(serverPort),
      _Debug(debug),
      _MessageReceived(std::move(messageReceived)),
      _ServerConnected(std::move(serverConnected)),
      _ServerDisconnected(std::move(serverDisconnected)) {
    if (_ServerIp.empty()) throw Error("serverIp is empty");
    if (_ServerPort < 1) throw Error("serverPort {} is below 1", _ServerPort);
    // This callback alone is required; the two state callbacks are tested before they are called
    // and may be empty.
    if (!_MessageReceived) throw Error("messageReceived is missing");

    _Client = TcpConnection::Connect(_ServerIp, _ServerPort, ConnectTimeOut);
    if (!_Client) throw Error("Timeout connecting to {}:{}", _ServerIp, _ServerPort);
    _SourceIp = _Client->LocalAddress();
    _SourcePort = _Client->LocalPort();
    _Connected = true;
    // Started last, since the loop needs the connection and ends at once while `_Connected` is
    // false.
    _receiver = std::thread(&Client::DataReceiver, this);
}

Client::~Client() {
    Client::Dispose(true);
    // The write tasks hold `this`, so they must finish before the members go. The connection is
    // closed before this, which lets the receiver end and the join return.
    for (const Task<bool>& write : _pendingWrites) write.Wait();
    _receiver.join();
}

void Client::Dispose(bool disposing) {
    // The exchange lets just the first caller through, whether that is the owner, a failed write
    // or the destructor.
    if (_Disposed.exchange(true) || !disposing) return;
    _Connected = false;
    _Client->Close();
}

bool Client::MessageWrite(std::string_view data) {
    return _Connected && WriteFrame("MessageWrite", data);
}

Task<bool> Client::MessageWriteAsync(std::string data) {
    std::erase_if(_pendingWrites, [](const Task<bool>& write) { return write.IsDone(); });
    // The task owns the text, since it may run after this call has returned.
    return _pendingWrites.emplace_back(TaskPool::Run(
        [this, data = std::move(data)] { return WriteFrame("MessageWriteAsync", data); }));
}

bool Client::WriteFrame(std::string_view method, std::string_view data) {
    try {
        _Client->Send(DebugTcpFrame::Encode(data));
        return true;
    } catch (const Error& error) {
        Log(fmt::format("*** {} server disconnected (socket exception): {}", method, error.what()));
    } catch (const std::exception& error) {
        LogException(method, error);
    }
    Dispose();
    return false;
}

void Client::DataReceiver() {
    try {
        if (_ServerConnected) _ServerConnected();
        while (_Connected) {
            // A bad frame gives no payload but leaves the connection up, so the loop goes on to
            // the next one.
            if (const std::optional<std::string> payload = MessageReadAsync())
                _MessageReceived(*payload);
        }
    } catch (const std::exception& error) {
        LogException("DataReceiver", error);
    }
    Log("*** DataReceiver server disconnected");
    _Connected = false;
    if (_ServerDisconnected) _ServerDisconnected();
}

std::optional<std::string> Client::ReadFrame(std::string_view method) {
    // Held through the blocking read, so two readers take turns and cannot split a frame between
    // them.
    const std::scoped_lock lock(_readLock);
    if (!_Connected) {
        Log(fmt::format("*** {} supplied client is not connected", method));
        return std::nullopt;
    }

    std::optional<DebugTcpFrame> frame;
    while (!(frame = _reader.Next())) {
        const std::string bytes = _Client->Read(ChunkSize);
        if (bytes.empty()) {
            // An empty read is the end of the stream; a last good frame is still returned although
            // `_Connected` is now false.
            frame = _reader.Finish();
            _Connected = false;
            break;
        }
        _reader.Append(bytes);
    }

    if (frame && frame->Fault.empty()) return std::move(frame->Payload);
    Log("*** MessageRead " + (frame ? frame->Fault : "server disconnected"));
    return std::nullopt;
}

void Client::Log(std::string_view msg) const {
    if (_Debug) Engine::Log::Write(Engine::Log::Level::Info, msg);
}

void Client::LogException(std::string_view method, const std::exception& e) const {
    const std::string rule(80, '=');
    // An exception carries no more than its type and its message; the other lines stay blank.
    const std::pair<std::string_view, std::string> lines[] = {
        {"Method", std::string(method)}, {"Exception Type", TypeNameOf(typeid(e))},
        {"Exception Data", ""},          {"Inner Exception", ""},
        {"Exception Message", e.what()}, {"Exception Source", ""},
        {"Exception StackTrace", ""},
    };
    Log(rule);
    for (const auto& [label, value] : lines) Log(fmt::format(" = {}: {}", label, value));
    Log(rule);
}

std::string Client::BytesToHex(std::string_view data) {
    if (data.empty()) return "(null)";
    std::string hex;
    // Bytes 10 and 255 give `0AFF`.
    for (const unsigned char byte : data) hex += fmt::format("{:02X}", byte);
    return hex;
}

}  // namespace Kovra::Debug::TcpServer
