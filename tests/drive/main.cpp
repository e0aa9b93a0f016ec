#include <iostream>

#include <CLI/CLI.hpp>

#include "drive/Commands.h"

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

void Serve(DriverOptions options) {
    options.Scene = options.Launch.Scene;
    options.DataFolder = options.Launch.DataFolder;
    Driver driver(options);
    for (std::string line; std::getline(std::cin, line);) {
        if (line.ends_with('\r')) line.pop_back();
        std::cout << RunCommand(driver, line) << std::endl;
        if (line == "quit") break;
    }
}

}  // namespace
}  // namespace Kovra

int main(int argc, char** argv) {
    using namespace Kovra;

    CLI::App commandLine("Plays Kovra by commands on standard input.", "kovra-drive");
    DriverOptions options;
    AddOptions(commandLine, options);
    if (const std::optional<int> status = ParseCommandLine(commandLine, argc, argv)) return *status;

    try {
        Serve(std::move(options));
        return 0;
    } catch (const std::exception& error) {
        fmt::print(stderr, "kovra-drive: {}\n", error.what());
        return 1;
    }
}
