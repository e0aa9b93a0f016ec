#pragma once

#include <chrono>
#include <string>

namespace Kovra::Debug::TcpServer {

/// The editors' callbacks for their `Client`, and the slot in which the last reply passes from the
/// receiving thread to the main one.
struct TcpReceive {
    static bool MessageReceived(const std::string& data);
    static bool ServerConnected();
    static bool ServerDisconnected();

    /// The text of the last frame. While the slot is empty it waits for one, `patience` at most.
    static std::string ReceiveData(std::chrono::milliseconds patience = {});
    static void SetReceiveData(std::string text);
};

}  // namespace Kovra::Debug::TcpServer
