/*
 * Runs the packer on the command line's paths and turns its report into an exit code: 2 for wrong
 * usage, 1 for any error, 0 otherwise.
 */
#include <cstdio>
#include <exception>

#include <fmt/core.h>

#include "packer/Packer.h"

int main(int argc, char** argv) {
    if (argc != 3 && argc != 4) {
        fmt::print(stderr, "usage: kovra-pack CONTENT OUTPUT [BASE_CONTENT]\n");
        return 2;
    }
    try {
        // Without a third argument the base content is an empty path.
        const auto report = Kovra::Packing::Pack({argv[1], argv[2], argc == 4 ? argv[3] : ""});
        for (const std::string& line : report.Errors) fmt::print(stderr, "error: {}\n", line);
        // Printed even beside errors, since part of the content may have been packed.
        if (!report.Packed.empty()) fmt::print("{}: packed {}\n", argv[1], report.Packed.size());
        return report.Errors.empty() ? 0 : 1;
    } catch (const std::exception& error) {
        fmt::print(stderr, "error: {}\n", error.what());
        return 1;
    }
}
