#pragma once

#include "engine/services/network/NetworkInterfaces.h"

namespace Kovra::Debug::IpAddress {

/// Tells the address by which the device signs its requests.
struct IpAddressGetter {
    /// Dotted; none when the device has no IPv4 address.
    static std::optional<std::string> GetIpv4Address() {
        return Engine::NetworkInterfaces::Ipv4Address();
    }
};

}  // namespace Kovra::Debug::IpAddress
