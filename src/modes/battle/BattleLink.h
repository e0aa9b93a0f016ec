#pragma once

#include <memory>
#include <optional>
#include <string>

#include "engine/core/Component.h"
#include "foundation/link/DebugTcpFrame.h"

namespace Kovra::Engine {
class TcpConnection;
class TcpListener;
}  // namespace Kovra::Engine

namespace Kovra {

class Server;

/// The battle link's transport. With the setting "BattleLinkPort" it listens on loopback for one
/// partner at a time, and once a frame hands its messages to the endpoint. A faulty message is
/// dropped with a warning.
class BattleLink : public Component {
public:
    BattleLink();
    ~BattleLink() override;

    void Describe(Fields& fields) override;

    /// None while it doesn't listen.
    std::optional<int> Port() const;
    bool HasPartner() const { return _partner != nullptr; }
    /// Why the partner's last faulty message was dropped; empty once the partner has gone.
    const std::string& LastFault() const { return _lastFault; }
    /// Delivers what has arrived. Never waits.
    void Poll();

protected:
    void Start() override;
    void Update() override { Poll(); }

private:
    void Receive();
    void Deliver(const DebugTcpFrame& frame);

    Ref<Server> _server;
    std::unique_ptr<TcpListener> _listener;
    std::unique_ptr<TcpConnection> _partner;
    DebugTcpFrame::Reader _reader;
    /// The last frame was faulty.
    bool _isOutOfStep = false;
    std::string _lastFault;
};

}  // namespace Kovra
