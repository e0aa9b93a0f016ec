#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace Kovra::Packing {

/// RGBA pixels with straight alpha, top row first.
struct Raster {
    int Width = 0;
    int Height = 0;
    std::vector<std::uint32_t> Pixels;

    Raster(int width, int height);

    static Raster FromPng(std::string_view png);
    std::string ToPng() const;

    /// Copies `source` to (left, top) and repeats its edge pixels for `margin` pixels around it.
    void Paste(const Raster& source, int left, int top, int margin);
};

}  // namespace Kovra::Packing
