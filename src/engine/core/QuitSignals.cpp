#include "engine/core/QuitSignals.h"

#include <atomic>
#include <cerrno>
#include <csignal>
#include <cstring>

#include <fcntl.h>
#include <unistd.h>

#include "engine/core/Error.h"

namespace Kovra::Engine::QuitSignals {

namespace {

constexpr int Caught[] = {SIGHUP, SIGINT, SIGTERM};

std::atomic<bool> isRequested = false;
/// Read and write ends of a pipe that the handler writes into.
int wakePipe[2] = {-1, -1};

/// Any thread may run it, and it may cut into anything, so it only does what a handler may.
void Request(int) {
    const int savedErrno = errno;
    isRequested = true;
    const char byte = 1;
    [[maybe_unused]] const ssize_t written = write(wakePipe[1], &byte, 1);
    errno = savedErrno;
}

}  // namespace

void Catch() {
    if (wakePipe[0] < 0 && pipe2(wakePipe, O_CLOEXEC | O_NONBLOCK) != 0) {
        throw Error("Can't make a pipe for the signals that end the game: {}",
                    std::strerror(errno));
    }
    struct sigaction request {};
    request.sa_handler = Request;
    sigemptyset(&request.sa_mask);
    for (const int signal : Caught) {
        struct sigaction before {};
        sigaction(signal, nullptr, &before);
        if (before.sa_handler != SIG_IGN) sigaction(signal, &request, nullptr);
    }
}

bool IsRequested() {
    return isRequested;
}

int WakeDescriptor() {
    return wakePipe[0];
}

}  // namespace Kovra::Engine::QuitSignals
