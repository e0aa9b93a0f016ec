#pragma once

#include <array>
#include <cstdint>
#include <cstdlib>

#include <linux/capability.h>
#include <sys/syscall.h>
#include <unistd.h>

#include "engine/core/Error.h"

namespace Kovra {

/// Holds back, while it lives, root's right to pass over permissions, which would let it read and
/// write what it may not. It works on the thread that makes it, as capabilities do, and the game
/// saves on the thread that drives it. Only root's right is taken, so the game still reads its
/// content wherever the build lies.
class WithoutOverride {
public:
    WithoutOverride() { _isLowered = Lower(true); }
    ~WithoutOverride() {
        if (_isLowered && !Lower(false)) std::abort();
    }
    WithoutOverride(const WithoutOverride&) = delete;
    WithoutOverride& operator=(const WithoutOverride&) = delete;

private:
    static constexpr std::uint32_t Rights =
        (1u << CAP_DAC_OVERRIDE) | (1u << CAP_DAC_READ_SEARCH) | (1u << CAP_FOWNER);

    /// False when there was nothing to take.
    static bool Lower(bool isLowered) {
        __user_cap_header_struct header{_LINUX_CAPABILITY_VERSION_3, 0};
        std::array<__user_cap_data_struct, 2> data{};
        if (syscall(SYS_capget, &header, data.data()) != 0) throw Error("Can't read capabilities");
        if (isLowered && (data[0].effective & Rights) == 0) return false;
        data[0].effective = isLowered ? data[0].effective & ~Rights : data[0].effective | Rights;
        if (syscall(SYS_capset, &header, data.data()) != 0) throw Error("Can't set capabilities");
        return true;
    }

    bool _isLowered = false;
};

}  // namespace Kovra
