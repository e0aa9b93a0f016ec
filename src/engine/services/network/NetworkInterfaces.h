#pragma once

#include <optional>
#include <string>

/// What the device's own network adapters say; nothing is sent and no name is looked up.
namespace Kovra::Engine::NetworkInterfaces {

/// Whether any adapter but the loopback one has a link and an address.
bool IsAnyConnected();

/// The device's dotted IPv4 address: the loopback one when it is on no network, none when it has no
/// IPv4 at all.
std::optional<std::string> Ipv4Address();

}  // namespace Kovra::Engine::NetworkInterfaces
