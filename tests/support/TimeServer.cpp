/*
 * One thread serves all clients: it collects each one's request, counts it when complete and
 * answers with the set time as JSON over HTTP. While the server is holding, complete requests stay
 * open and are looked at again on every turn, so they are answered once it lets go.
 */
#include "support/TimeServer.h"

#include <utility>

#include <fmt/format.h>

namespace Kovra {

struct TimeServer::Client {
    std::unique_ptr<Engine::TcpConnection> Connection;
    std::string Request;
    bool IsCounted = false;
};

TimeServer::TimeServer(double time)
    : _time(time), _thread([this](std::stop_token stop) { Run(stop); }) {}

std::string TimeServer::Url() const {
    return fmt::format("http://127.0.0.1:{}/cgi-bin/json", _listener.Port());
}

void TimeServer::Run(std::stop_token stop) {
    std::vector<Client> clients;
    while (!stop.stop_requested()) {
        while (auto connection = _listener.Accept()) clients.push_back({std::move(connection)});
        for (Client& client : clients) {
            client.Request += client.Connection->Receive();
            // A blank line ends the headers; until then the request may still be arriving in
            // parts.
            if (client.Request.find("\r\n\r\n") == std::string::npos) continue;
            // A held client passes here on every turn but must count once.
            if (!std::exchange(client.IsCounted, true)) ++_requests;
            if (_isHolding) continue;
            const std::string body =
                fmt::format(R"({{"id":"kovra","it":0,"st":{:.3f},"leap":36}})", _time.load());
            try {
                client.Connection->Send(fmt::format(
                    "HTTP/1.1 200 OK\r\nContent-Length: {}\r\nConnection: close\r\n\r\n{}",
                    body.size(), body));
            } catch (const std::exception&) {
                // The game gave up waiting; it will ask again.
            }
            // Closing marks the client as done, and the sweep below removes it.
            client.Connection->Close();
        }
        std::erase_if(clients, [](const Client& client) { return !client.Connection->IsOpen(); });
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
}

}  // namespace Kovra
