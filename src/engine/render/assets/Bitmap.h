#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/Math.h"

namespace Kovra::Engine {

/// A picture in memory as image files hold it: RGBA bytes, straight alpha, top row first.
struct Bitmap {
    int Width = 0;
    int Height = 0;
    std::vector<std::uint8_t> Pixels;

    static Bitmap Filled(int width, int height, Color color);

    /// From the top left.
    Color At(int x, int y) const;
    Bitmap Cropped(int left, int top, int width, int height) const;
    /// Copies `source` to (left, top) and repeats its edge pixels for `margin` pixels around it.
    void Paste(const Bitmap& source, int left, int top, int margin);

    /// To and from the form that a device holds: premultiplied, bottom row first.
    std::vector<std::uint8_t> ToDevicePixels() &&;
    static Bitmap FromDevicePixels(int width, int height, std::vector<std::uint8_t> pixels);
    bool IsOpaque() const;
};

}  // namespace Kovra::Engine
