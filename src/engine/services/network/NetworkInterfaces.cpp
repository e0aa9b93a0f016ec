#include "engine/services/network/NetworkInterfaces.h"

#include <algorithm>
#include <vector>

#include <arpa/inet.h>
#include <ifaddrs.h>
#include <net/if.h>

namespace Kovra::Engine::NetworkInterfaces {
namespace {

struct Adapter {
    bool IsLoopback = false;
    std::optional<std::string> Ipv4;
};

std::optional<std::string> DottedIpv4(const sockaddr& address) {
    if (address.sa_family != AF_INET) return std::nullopt;
    char text[INET_ADDRSTRLEN];
    return inet_ntop(AF_INET, &reinterpret_cast<const sockaddr_in&>(address).sin_addr, text,
                     sizeof text);
}

std::vector<Adapter> RunningAdapters() {
    ifaddrs* list = nullptr;
    if (getifaddrs(&list) != 0) return {};

    std::vector<Adapter> adapters;
    for (const ifaddrs* entry = list; entry; entry = entry->ifa_next) {
        const sockaddr* address = entry->ifa_addr;
        if (!address || !(entry->ifa_flags & IFF_RUNNING)) continue;
        if (address->sa_family != AF_INET && address->sa_family != AF_INET6) continue;
        adapters.push_back({(entry->ifa_flags & IFF_LOOPBACK) != 0, DottedIpv4(*address)});
    }
    freeifaddrs(list);
    return adapters;
}

}  // namespace

bool IsAnyConnected() {
    return !std::ranges::all_of(RunningAdapters(), &Adapter::IsLoopback);
}

std::optional<std::string> Ipv4Address() {
    std::optional<std::string> loopback;
    for (const Adapter& adapter : RunningAdapters()) {
        if (!adapter.Ipv4) continue;
        if (!adapter.IsLoopback) return adapter.Ipv4;
        loopback = adapter.Ipv4;
    }
    return loopback;
}

}  // namespace Kovra::Engine::NetworkInterfaces
