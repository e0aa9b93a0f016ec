#pragma once

#include <algorithm>
#include <ctime>
#include <fstream>
#include <vector>

#include <malloc.h>
#include <unistd.h>

#include "engine/render/Graphics.h"

namespace Kovra {

inline double Milliseconds(clockid_t clock = CLOCK_MONOTONIC) {
    timespec time{};
    clock_gettime(clock, &time);
    return time.tv_sec * 1e3 + time.tv_nsec / 1e6;
}

inline double Percentile(std::vector<double> samples, int percent) {
    std::ranges::sort(samples);
    return samples.at((samples.size() - 1) * percent / 100);
}

inline double ResidentMegabytes() {
    double totalPages = 0, residentPages = 0;
    std::ifstream("/proc/self/statm") >> totalPages >> residentPages;
    return residentPages * static_cast<double>(sysconf(_SC_PAGESIZE)) / (1 << 20);
}

/// What is allocated now. Unlike resident memory, it shows growth into room that was freed before.
inline double HeapMegabytes() {
    const auto heap = mallinfo2();
    return static_cast<double>(heap.uordblks + heap.hblkhd) / (1 << 20);
}

/// Returns when the renderer's threads have finished the frame, which reading from it waits for.
inline void WaitForPixels() {
    std::array<std::uint8_t, 4> pixel{};
    Graphics::Device()->ReadPixels({0, 0, 1, 1}, pixel);
}

}  // namespace Kovra
