#include "support/Tracer.h"

#include <chrono>
#include <csignal>
#include <fstream>
#include <thread>

#include <fcntl.h>
#include <spawn.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

namespace Kovra {

Tracer::Tracer(std::vector<std::string> options) {
    std::vector<std::string> words = {"strace", "-qq", "-p", std::to_string(gettid())};
    words.insert(words.end(), options.begin(), options.end());
    std::vector<char*> arguments;
    for (std::string& word : words) arguments.push_back(word.data());
    arguments.push_back(nullptr);
    posix_spawn_file_actions_t quiet;
    posix_spawn_file_actions_init(&quiet);
    posix_spawn_file_actions_addopen(&quiet, 2, "/dev/null", O_WRONLY, 0);
    // Where a process may only trace those that it started, as under Yama's ptrace_scope 1, this
    // lets those that this one starts trace it back, for as long as strace takes to attach.
    prctl(PR_SET_PTRACER, getpid(), 0, 0, 0);
    if (posix_spawnp(&_tracer, "strace", &quiet, nullptr, arguments.data(), environ) != 0)
        _tracer = -1;
    posix_spawn_file_actions_destroy(&quiet);
    // What is to be traced or injected is set before strace attaches.
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(5);
    while (_tracer > 0 && !IsTraced() && std::chrono::steady_clock::now() < deadline) {
        if (waitpid(_tracer, nullptr, WNOHANG) == _tracer) _tracer = -1;
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    prctl(PR_SET_PTRACER, 0, 0, 0, 0);
}

Tracer::~Tracer() {
    if (_tracer <= 0) return;
    kill(_tracer, SIGTERM);
    waitpid(_tracer, nullptr, 0);
}

bool Tracer::IsTraced() const {
    std::ifstream status("/proc/self/task/" + std::to_string(gettid()) + "/status");
    for (std::string line; std::getline(status, line);) {
        if (line.starts_with("TracerPid:")) return line != "TracerPid:\t0";
    }
    return false;
}

InjectedFault::InjectedFault(const std::string& function, const std::filesystem::path& file)
    : Tracer({"-o", "/dev/null", "-P", file, "-e", "trace=" + function, "-e",
              "inject=" + function + ":error=EIO:when=1"}) {}

}  // namespace Kovra
