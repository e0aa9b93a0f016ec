#include "engine/render/assets/Bitmap.h"

namespace Kovra::Engine {

namespace {

constexpr std::size_t Channels = 4;

void FlipRows(std::vector<std::uint8_t>& pixels, int width, int height) {
    const std::size_t stride = width * Channels;
    for (int row = 0; row < height / 2; ++row) {
        const auto upper = pixels.begin() + row * stride;
        std::swap_ranges(upper, upper + stride, pixels.begin() + (height - 1 - row) * stride);
    }
}

/// Replaces the colour channels of every pixel that isn't opaque.
template <class Scale>
void ScaleByAlpha(std::vector<std::uint8_t>& pixels, Scale scale) {
    for (std::uint8_t *pixel = pixels.data(), *end = pixel + pixels.size(); pixel != end;
         pixel += Channels) {
        if (pixel[3] == 255) continue;
        for (int i = 0; i < 3; ++i) pixel[i] = static_cast<std::uint8_t>(scale(pixel[i], pixel[3]));
    }
}

}  // namespace

Bitmap Bitmap::Filled(int width, int height, Color color) {
    Bitmap bitmap{width, height};
    bitmap.Pixels.reserve(Channels * width * height);
    for (int i = 0; i < width * height; ++i) {
        for (const float channel : {color.r, color.g, color.b, color.a}) {
            bitmap.Pixels.push_back(static_cast<std::uint8_t>(Clamp01(channel) * 255 + 0.5f));
        }
    }
    return bitmap;
}

Color Bitmap::At(int x, int y) const {
    const std::uint8_t* pixel = &Pixels.at((y * Width + x) * Channels);
    return {pixel[0] / 255.0f, pixel[1] / 255.0f, pixel[2] / 255.0f, pixel[3] / 255.0f};
}

Bitmap Bitmap::Cropped(int left, int top, int width, int height) const {
    Bitmap part{width, height};
    for (int row = top; row < top + height; ++row) {
        const auto start = Pixels.begin() + (row * Width + left) * Channels;
        part.Pixels.insert(part.Pixels.end(), start, start + width * Channels);
    }
    return part;
}

std::vector<std::uint8_t> Bitmap::ToDevicePixels() const {
    std::vector<std::uint8_t> pixels = Pixels;
    FlipRows(pixels, Width, Height);
    ScaleByAlpha(pixels, [](int channel, int alpha) { return (channel * alpha + 127) / 255; });
    return pixels;
}

Bitmap Bitmap::FromDevicePixels(int width, int height, std::vector<std::uint8_t> pixels) {
    FlipRows(pixels, width, height);
    ScaleByAlpha(pixels, [](int channel, int alpha) {
        return alpha == 0 ? 0 : std::min((channel * 255 + alpha / 2) / alpha, 255);
    });
    return {width, height, std::move(pixels)};
}

bool Bitmap::IsOpaque() const {
    for (std::size_t i = 3; i < Pixels.size(); i += Channels) {
        if (Pixels[i] != 255) return false;
    }
    return true;
}

}  // namespace Kovra::Engine
