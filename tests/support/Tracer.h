#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include <sys/types.h>

namespace Kovra {

/// strace, attached to the thread that makes it for as long as it lives, so that a test can see
/// the system calls that the game makes, or have the system fail one of them.
class Tracer {
public:
    /// Runs strace with these options, such as what to trace, what to inject, and where to write
    /// its record, and waits until it is attached, or has failed to attach.
    explicit Tracer(std::vector<std::string> options);
    /// Detaches, and waits until strace has ended, so that its record is whole.
    ~Tracer();
    Tracer(const Tracer&) = delete;
    Tracer& operator=(const Tracer&) = delete;

    /// False where strace can't be had, or may not trace this process.
    bool IsTraced() const;

private:
    pid_t _tracer = -1;
};

/// While it lives, the system fails the first call of a system function that names a file, with
/// an input or output error, as a failing disk would.
class InjectedFault : public Tracer {
public:
    InjectedFault(const std::string& function, const std::filesystem::path& file);
};

}  // namespace Kovra
