#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstring>
#include <iostream>

#include <CLI/CLI.hpp>
#include <poll.h>
#include <unistd.h>

#include "drive/Commands.h"
#include "engine/core/QuitSignals.h"

namespace Kovra {
namespace {

void AddOptions(CLI::App& commandLine, DriverOptions& options) {
    LaunchOptions& launch = options.Launch;
    launch.AddTo(commandLine);
    commandLine.add_option("--seed", options.Seed, "Replaces the clock as the random seed")
        ->option_text("N");
    commandLine.add_option("--stage", options.StageFile, "A plain stage file for the play scene")
        ->option_text("FILE");
    commandLine.add_flag("--render", options.Render, "Draw, offscreen, and allow \"shot\"");

    const auto readSize = [&launch](const std::string& size) {
        const int count =
            std::sscanf(size.c_str(), "%4dx%4d", &launch.ScreenWidth, &launch.ScreenHeight);
        if (count != 2 || launch.ScreenWidth < 1 || launch.ScreenHeight < 1) {
            throw CLI::ValidationError("--size", "expected WxH, such as 756x1344");
        }
    };
    commandLine.add_option_function<std::string>("--size", readSize, "The screen's size in pixels")
        ->option_text("WxH");
}

/// Reads the next line of standard input, as `std::getline` would, but ends the wait for it, as
/// the end of input does, once a signal asks for a quit.
bool ReadLine(std::string& line) {
    static std::string unread;
    static bool isAtEnd = false;
    for (;;) {
        if (QuitSignals::IsRequested()) return false;
        if (const std::size_t end = unread.find('\n'); end != std::string::npos) {
            line.assign(unread, 0, end);
            unread.erase(0, end + 1);
            return true;
        }
        if (isAtEnd) {
            line = std::exchange(unread, {});
            return !line.empty();
        }
        pollfd waits[] = {{.fd = STDIN_FILENO, .events = POLLIN},
                          {.fd = QuitSignals::WakeDescriptor(), .events = POLLIN}};
        if (poll(waits, std::size(waits), -1) < 0 && errno != EINTR) {
            throw Error("Can't wait for standard input: {}", std::strerror(errno));
        }
        if (!waits[0].revents) continue;
        char bytes[4096];
        const ssize_t count = read(STDIN_FILENO, bytes, sizeof bytes);
        if (count < 0 && errno != EINTR && errno != EAGAIN) {
            throw Error("Can't read standard input: {}", std::strerror(errno));
        }
        if (count == 0) isAtEnd = true;
        if (count > 0) unread.append(bytes, static_cast<std::size_t>(count));
    }
}

void Serve(DriverOptions options) {
    options.Scene = options.Launch.Scene;
    options.DataFolder = options.Launch.DataFolder;
    Driver driver(options);
    for (std::string line; ReadLine(line);) {
        if (line.ends_with('\r')) line.pop_back();
        // An answer that can't be written ends the commands as the end of input does.
        if (!(std::cout << RunCommand(driver, line) << std::endl) || line == "quit") break;
    }
}

}  // namespace
}  // namespace Kovra

int main(int argc, char** argv) {
    using namespace Kovra;

    QuitSignals::Catch();
    // A reader of the answers or of the log that goes away fails the writes that follow, instead
    // of ending the process before the quit.
    std::signal(SIGPIPE, SIG_IGN);
    CLI::App commandLine("Plays Kovra by commands on standard input.", "kovra-drive");
    DriverOptions options;
    AddOptions(commandLine, options);
    if (const std::optional<int> status = ParseCommandLine(commandLine, argc, argv)) return *status;

    try {
        Serve(std::move(options));
        return 0;
    } catch (const std::exception& error) {
        // Unlike fmt::print, it doesn't throw when nobody reads the line.
        std::fprintf(stderr, "kovra-drive: %s\n", error.what());
        return 1;
    }
}
