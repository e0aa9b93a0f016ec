/*
 * Carries bytes from a TCP partner to the server endpoint. Start opens the listener if the setting
 * is there, and each Poll accepts a partner if none is present, feeds its bytes to the frame
 * reader and delivers every complete frame.
 */
#include "modes/battle/BattleLink.h"

#include "engine/core/Fields.h"
#include "engine/core/Log.h"
#include "engine/services/Settings.h"
#include "engine/services/network/Tcp.h"
#include "modes/battle/BattleLinkMessage.h"
#include "modes/battle/Server.h"
#include "tools/files/ParseNumber.h"

namespace Kovra {

// Defined here because the header only declares the TCP classes, and unique_ptr needs their full
// types to delete them.
BattleLink::BattleLink() = default;
BattleLink::~BattleLink() = default;

void BattleLink::Describe(Fields& fields) {
    fields("_server", _server);
}

std::optional<int> BattleLink::Port() const {
    return _listener ? std::optional(_listener->Port()) : std::nullopt;
}

void BattleLink::Start() {
    const std::optional<std::string> setting = Settings::Find("BattleLinkPort");
    if (!setting) return;
    const auto port = ParseNumber<std::uint16_t>(*setting);
    if (!port) {
        throw Settings::Refusal("BattleLinkPort",
                                fmt::format("is {:?}, which is no port", *setting));
    }
    _listener = std::make_unique<TcpListener>(*port);
    Log::Info("The battle link listens on port {}", _listener->Port());
}

void BattleLink::Poll() {
    if (!_listener) return;
    // Later callers wait in the listener's queue until this partner has gone.
    if (!_partner) _partner = _listener->Accept();
    if (_partner) Receive();
}

void BattleLink::Receive() {
    const bool wasOpen = _partner->IsOpen();  // asked first, so that no last bytes are missed
    _reader.Append(_partner->Receive());
    while (const auto frame = _reader.Next()) Deliver(*frame);
    if (wasOpen) return;

    // The partner has closed, so what remains in the reader can't be completed. The state is then
    // cleared so that the next partner starts without the old one's fault.
    if (const auto cutOff = _reader.Finish()) Deliver(*cutOff);
    _partner.reset();
    _isOutOfStep = false;
    _lastFault.clear();
    Log::Info("The battle partner has left");
}

void BattleLink::Deliver(const DebugTcpFrame& frame) {
    // What follows a bad header, such as an oversized payload, reads as ever more of them.
    const bool wasOutOfStep = std::exchange(_isOutOfStep, !frame.Fault.empty());
    if (wasOutOfStep && _isOutOfStep) return;
    try {
        if (!frame.Fault.empty()) throw Error("{}", frame.Fault);
        BattleLinkMessage::Deliver(frame.Payload, *_server);
    } catch (const std::exception& error) {
        _lastFault = error.what();
        Log::Warning("The battle link dropped a message: {}", _lastFault);
    }
}

}  // namespace Kovra
