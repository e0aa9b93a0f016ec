/*
 * Converts between PNG bytes and RGBA bitmaps through libpng's simplified interface, and reads a
 * picture's size from the first 24 bytes of its file. Decoding and encoding work in memory alone
 * and share no state between calls. When libpng fails, the message that it leaves in its image
 * struct goes into the thrown error.
 */
#include "engine/services/Png.h"

#include <array>
#include <fstream>

#include <png.h>

#include "engine/core/Error.h"

namespace Kovra::Engine::Png {

glm::ivec2 SizeOf(const std::filesystem::path& file) {
    constexpr int WidthOffset = 16;
    constexpr int HeightOffset = 20;
    std::array<png_byte, 24> header{};
    std::ifstream stream(file, std::ios::binary);
    stream.read(reinterpret_cast<char*>(header.data()), header.size());
    // A side is never 0, nor more than an int holds.
    const auto isSide = [&](int offset) {
        // Unsigned wraparound tests both ends at once: 0 - 1 becomes 4294967295 and fails,
        // 2147483647 - 1 passes, and 2147483648 - 1 equals the limit and fails.
        return png_get_uint_32(&header[offset]) - 1 < png_uint_32{PNG_UINT_31_MAX};
    };
    if (!stream || png_sig_cmp(header.data(), 0, header.size()) != 0 || !isSide(WidthOffset) ||
        !isSide(HeightOffset)) {
        throw Error("{} is not a PNG picture", file.string());
    }
    return {png_get_uint_32(&header[WidthOffset]), png_get_uint_32(&header[HeightOffset])};
}

Bitmap Decode(std::string_view bytes, int largestSide) {
    png_image image{.version = PNG_IMAGE_VERSION};
    if (png_image_begin_read_from_memory(&image, bytes.data(), bytes.size())) {
        // Only the header has been read so far, so this must come before the pixel buffer is made:
        // 4096 x 4096 pixels take 67108864 bytes, four for each.
        if (std::max(image.width, image.height) > static_cast<png_uint_32>(largestSide)) {
            // Finishing the read would release libpng's state, but this way out never gets there.
            png_image_free(&image);
            throw Error("Can't decode a PNG picture of {} x {} pixels: a side may have {} at most",
                        image.width, image.height, largestSide);
        }
        image.format = PNG_FORMAT_RGBA;
        Bitmap bitmap{static_cast<int>(image.width), static_cast<int>(image.height),
                      std::vector<std::uint8_t>(PNG_IMAGE_SIZE(image))};
        if (png_image_finish_read(&image, nullptr, bitmap.Pixels.data(), 0, nullptr)) return bitmap;
    }
    throw Error("Can't decode a PNG picture: {}", image.message);
}

std::string Encode(const Bitmap& bitmap) {
    png_image image{.version = PNG_IMAGE_VERSION,
                    .width = static_cast<png_uint_32>(bitmap.Width),
                    .height = static_cast<png_uint_32>(bitmap.Height),
                    .format = PNG_FORMAT_RGBA,
                    .flags = PNG_IMAGE_FLAG_FAST};
    // An upper bound to allocate; the write sets `size` to the bytes that it really used, and the
    // string is then cut to that.
    png_alloc_size_t size = PNG_IMAGE_PNG_SIZE_MAX(image);
    std::string bytes(size, '\0');
    if (!png_image_write_to_memory(&image, bytes.data(), &size, false, bitmap.Pixels.data(), 0,
                                   nullptr)) {
        throw Error("Can't encode a {} x {} picture: {}", bitmap.Width, bitmap.Height,
                    image.message);
    }
    bytes.resize(size);
    return bytes;
}

}  // namespace Kovra::Engine::Png
