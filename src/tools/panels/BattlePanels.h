#pragma once

#include <string>
#include <string_view>

#include "foundation/singletons/SingletonNetComponent.h"

namespace Kovra {
class Server;
}

/// The parts of a screen for debugging the battle link.
namespace Kovra::Debug::Battle {

/// Points the screen at its end of the link.
class BattlePlaySetting : public Component {
public:
    void Describe(Fields& fields) override;

    Ref<Kovra::Server> Server() const { return _server; }
    void OnStartBattle() {}
    void OnReturnTitle() {}

private:
    Ref<Kovra::Server> _server;
};

/// Notes what became of the link, for a window that tells the player.
class ConnectServer : public SingletonNetComponent<ConnectServer> {
public:
    static constexpr const char* ConnectServerName = "BattlePlayTest";
    static inline bool IsDisconnect = false;

    std::string RoomName = "Unknown";
    bool IsDisplayWindow = false;
    bool IsConnectFailed = false;

    /// A disconnection that was expected only clears `IsDisconnect`.
    void OnDisconnectedFramServer();
    void OnConnectToServerFailed(std::string_view parameters);

    bool _ConnectServer() { return false; }
    void WindowControl(int /*windowid*/) {}
    void _SetPlayerName() {}
};

/// Follows the opponent's finger.
class EnemyInfo : public Component {
protected:
    void Update() override;
};

}  // namespace Kovra::Debug::Battle
