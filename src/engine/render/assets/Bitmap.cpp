/*
 * Builds, samples, crops and pastes RGBA byte pictures, and converts them to and from the device's
 * form. Rows are packed without gaps, so pixel (x, y) starts at byte (y * Width + x) * 4. Both
 * conversions flip the rows and then rescale colour by alpha.
 */
#include "engine/render/assets/Bitmap.h"

namespace Kovra::Engine {

namespace {

constexpr std::size_t Channels = 4;

void FlipRows(std::vector<std::uint8_t>& pixels, int width, int height) {
    const std::size_t stride = width * Channels;
    // Swaps mirrored rows up to the middle; with an odd height the middle row stays put.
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
        // Both scalings leave the colours of an opaque pixel as they are.
        if (pixel[3] == 255) continue;
        for (int i = 0; i < 3; ++i) pixel[i] = static_cast<std::uint8_t>(scale(pixel[i], pixel[3]));
    }
}

}  // namespace

Bitmap Bitmap::Filled(int width, int height, Color color) {
    // The conversion to bytes cuts off fractions, so adding 0.5 rounds: a channel of 0.5 becomes
    // 128.
    const glm::vec<4, std::uint8_t> pixel(
        glm::clamp(Vector4(color.r, color.g, color.b, color.a), 0.0f, 1.0f) * 255.0f + 0.5f);
    Bitmap bitmap{width, height, std::vector<std::uint8_t>(Channels * width * height)};
    for (std::size_t i = 0; i < bitmap.Pixels.size(); ++i) bitmap.Pixels[i] = pixel[i % Channels];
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

void Bitmap::Paste(const Bitmap& source, int left, int top, int margin) {
    for (int y = -margin; y < source.Height + margin; ++y) {
        // Clamping makes places in the margin read the nearest edge pixel. The target isn't
        // clipped, so it must have room for the source and its margin.
        const int sourceRow = std::clamp(y, 0, source.Height - 1) * source.Width;
        for (int x = -margin; x < source.Width + margin; ++x) {
            const int from = sourceRow + std::clamp(x, 0, source.Width - 1);
            std::copy_n(&source.Pixels[from * Channels], Channels,
                        &Pixels[((top + y) * Width + left + x) * Channels]);
        }
    }
}

std::vector<std::uint8_t> Bitmap::ToDevicePixels() && {
    // Takes the storage rather than copying it, which leaves the bitmap without pixels.
    std::vector<std::uint8_t> pixels = std::move(Pixels);
    FlipRows(pixels, Width, Height);
    ScaleByAlpha(pixels, [](int channel, int alpha) { return (channel * alpha + 127) / 255; });
    return pixels;
}

Bitmap Bitmap::FromDevicePixels(int width, int height, std::vector<std::uint8_t> pixels) {
    FlipRows(pixels, width, height);
    ScaleByAlpha(pixels, [](int channel, int alpha) {
        // Rounding loses a little: 200 at alpha 128 is stored as 100 and comes back as 199. Alpha
        // 0 has no colour to recover, and the cap holds channels that exceed their alpha.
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
