/*
 * Converts between PNG bytes and RGBA pixels with libpng's simplified API, and copies one picture
 * into another. Check turns a failed libpng call into an Error that carries the text libpng left
 * in the image.
 */
#include "packer/Raster.h"

#include <algorithm>

#include <png.h>

#include "engine/core/Error.h"

namespace Kovra::Packing {

namespace {

void Check(int succeeded, const png_image& image) {
    if (!succeeded) throw Error("PNG: {}", std::string_view(image.message));
}

}  // namespace

Raster::Raster(int width, int height)
    : Width(width), Height(height), Pixels(static_cast<size_t>(width) * height) {}

Raster Raster::FromPng(std::string_view png) {
    png_image image{};
    image.version = PNG_IMAGE_VERSION;
    Check(png_image_begin_read_from_memory(&image, png.data(), png.size()), image);
    image.format = PNG_FORMAT_RGBA;
    Raster raster(image.width, image.height);
    Check(png_image_finish_read(&image, nullptr, raster.Pixels.data(), 0, nullptr), image);
    return raster;
}

std::string Raster::ToPng() const {
    png_image image{};
    image.version = PNG_IMAGE_VERSION;
    image.width = Width;
    image.height = Height;
    image.format = PNG_FORMAT_RGBA;
    image.flags = PNG_IMAGE_FLAG_FAST;
    // This is an upper bound for the buffer. The write below replaces it with the true length, to
    // which the string is then cut.
    png_alloc_size_t size = PNG_IMAGE_PNG_SIZE_MAX(image);
    std::string png(size, '\0');
    Check(png_image_write_to_memory(&image, png.data(), &size, 0, Pixels.data(), 0, nullptr),
          image);
    png.resize(size);
    return png;
}

// Clamping the source coordinates makes the margin: with a width of 3 and a margin of 2, x runs
// from -2 to 4 and reads columns 0 0 0 1 2 2 2. The source must not be empty, and the target needs
// room for the margin too.
void Raster::Paste(const Raster& source, int left, int top, int margin) {
    for (int y = -margin; y < source.Height + margin; ++y) {
        const int sourceRow = std::clamp(y, 0, source.Height - 1) * source.Width;
        for (int x = -margin; x < source.Width + margin; ++x) {
            Pixels[(top + y) * Width + left + x] =
                source.Pixels[sourceRow + std::clamp(x, 0, source.Width - 1)];
        }
    }
}

}  // namespace Kovra::Packing
