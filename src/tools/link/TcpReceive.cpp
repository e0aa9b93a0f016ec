/*
 * Passes the last reply from the client's receiving thread to whoever asks for it, through one
 * slot guarded by a mutex. A new text replaces the old one, and reading does not empty the slot.
 */
#include "tools/link/TcpReceive.h"

#include <condition_variable>
#include <mutex>

#include "engine/core/Log.h"

namespace Kovra::Debug::TcpServer {
namespace {

struct {
    std::mutex Mutex;
    std::condition_variable Changed;
    std::string Text;
} slot;

}  // namespace

bool TcpReceive::MessageReceived(const std::string& data) {
    Log::Info("Message from server: {}", data);
    SetReceiveData(data);
    return true;
}

bool TcpReceive::ServerConnected() {
    Log::Info("Server connected");
    return true;
}

bool TcpReceive::ServerDisconnected() {
    Log::Info("Server disconnected");
    return true;
}

std::string TcpReceive::ReceiveData(std::chrono::milliseconds patience) {
    std::unique_lock lock(slot.Mutex);
    // With a patience of zero this returns at once, and after a timeout the text is empty.
    slot.Changed.wait_for(lock, patience, [] { return !slot.Text.empty(); });
    return slot.Text;
}

void TcpReceive::SetReceiveData(std::string text) {
    const std::scoped_lock lock(slot.Mutex);
    slot.Text = std::move(text);
    slot.Changed.notify_all();
}

}  // namespace Kovra::Debug::TcpServer
