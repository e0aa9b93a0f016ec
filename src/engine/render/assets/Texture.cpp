/*
 * Supplies pictures as bitmaps and as device textures. Each texture holds a function that yields
 * its pixels, called for every bitmap and for the upload. `Load` checks a PNG's size at once but
 * leaves decoding to a task, whose result `DeviceId` waits for and uploads; without a task it
 * decodes on the spot.
 */
#include "engine/render/assets/Texture.h"

#include "engine/render/Graphics.h"
#include "engine/render/assets/Sprite.h"
#include "engine/services/Files.h"
#include "engine/services/Png.h"
#include "engine/services/Resources.h"

namespace Kovra::Engine {

namespace {

std::shared_ptr<Texture> CutOut(const Sprite& sprite) {
    const std::shared_ptr<Texture>& atlas = sprite.Texture();
    // A sprite as large as its atlas covers all of it, so the atlas itself serves.
    if (sprite.Size() == atlas->Size()) return atlas;
    // Rounding to whole pixels undoes the small errors of dividing by the atlas size and
    // multiplying again.
    const PixelRect area = PixelRect::Nearest(
        Rect::FromCorners(sprite.Uv().Min() * atlas->Size(), sprite.Uv().Max() * atlas->Size()));
    return std::make_shared<Texture>(area.width, area.height, [atlas, area] {
        // `Cropped` measures from the top: with an atlas 256 high, y = 226 and a height of 20 give
        // 10.
        const int top = atlas->Height() - area.y - area.height;
        return atlas->ToBitmap().Cropped(area.x, top, area.width, area.height);
    });
}

}  // namespace

/// A picture as the device takes it.
struct Texture::Upload {
    explicit Upload(Bitmap bitmap)
        : IsOpaque(bitmap.IsOpaque()), Pixels(std::move(bitmap).ToDevicePixels()) {}

    // Must stay declared before `Pixels`: members are initialised in this order, and filling
    // `Pixels` empties the bitmap.
    bool IsOpaque;
    std::vector<std::uint8_t> Pixels;
};

std::shared_ptr<Texture> Texture::Load(std::string_view path) {
    const std::filesystem::path file = Resources::FilePath(path);
    if (file.extension() == ".sprite") return CutOut(*Resources::Load<Sprite>(path));
    const glm::ivec2 size = Png::SizeOf(file);
    const int largestSide = std::min(Png::LargestSide, Graphics::Device()->LargestTextureSide());
    if (std::max(size.x, size.y) > largestSide) {
        throw Error("{} is a picture of {} x {} pixels, but a side may have {} at most",
                    file.string(), size.x, size.y, largestSide);
    }
    // Captures copies, since it runs on another thread and later calls decode the file again.
    auto texture = std::make_shared<Texture>(size.x, size.y, [file, size, largestSide] {
        Bitmap bitmap = Png::Decode(Files::Read(file), largestSide);
        // Content can be packed anew while the game runs.
        if (glm::ivec2(bitmap.Width, bitmap.Height) != size) {
            throw Error("{} has changed since it was loaded", file.string());
        }
        return bitmap;
    });
    if (Graphics::Device()->HasPixels()) {
        texture->StartDecoding();
        Graphics::Get().UploadWhenDecoded(texture);
    }
    return texture;
}

Texture::Texture(Bitmap bitmap)
    : _width(bitmap.Width),
      _height(bitmap.Height),
      _source([bitmap = std::move(bitmap)] { return bitmap; }) {}

Texture::Texture(int width, int height, std::function<Bitmap()> source)
    : _width(width), _height(height), _source(std::move(source)) {}

std::string Texture::EncodeToPng() const {
    return Png::Encode(ToBitmap());
}

GraphicsDevice::Id Texture::DeviceId() {
    const auto& device = Graphics::Device();
    if (!_handle && device->HasPixels()) {
        // Taking the task out of the member lets the decoded pixels go once they are uploaded.
        const auto decoding = std::exchange(_decoding, {});
        decoding.Wait();
        const auto upload = decoding ? decoding.Result() : std::make_shared<Upload>(ToBitmap());
        _isOpaque = upload->IsOpaque;
        _handle.Reset(device,
                      device->CreateTexture(_width, _height, PixelFormat::Rgba, upload->Pixels));
    }
    return _handle.Id();
}

void Texture::StartDecoding() {
    // Captures the source rather than `this`, so the task doesn't depend on the texture staying
    // alive.
    _decoding = TaskPool::Run([source = _source] { return std::make_shared<Upload>(source()); });
}

}  // namespace Kovra::Engine
