/*
 * Makes sprites from packed descriptions or from whole textures. For a `.sprite` file, `Load`
 * reads the description, fetches its texture and turns the rectangle over to measure from the
 * bottom left; any other path is loaded as a texture. The constructors keep the size in pixels and
 * the place as fractions of the texture.
 */
#include "engine/render/assets/Sprite.h"

#include "engine/core/Fields.h"
#include "engine/render/assets/Texture.h"

namespace Kovra::Engine {

namespace {

/// A sprite as the packer writes it; its rectangle is measured from the top left.
struct SpriteFile {
    std::string TexturePath;
    std::array<float, 4> Area{};
    std::array<float, 4> Border{};
    Vector2 Pivot{0.5f};

    void Describe(Fields& fields) {
        fields("texture", TexturePath);
        fields("rect", Area);
        fields("border", Border);
        fields("pivot", Pivot);
    }
};

}  // namespace

std::shared_ptr<Sprite> Sprite::Load(std::string_view path) {
    if (Resources::FilePath(path).extension() != ".sprite") {
        return std::make_shared<Sprite>(Resources::Load<Engine::Texture>(path));
    }
    SpriteFile file;
    ReadAssetFile(path, ValueOf(file));
    const auto texture = Resources::Load<Engine::Texture>(file.TexturePath);
    const auto [left, top, width, height] = file.Area;
    // In a texture 256 high, a top of 10 and a height of 20 give y = 226.
    const Rect area{left, texture->Size().y - top - height, width, height};
    // `area.y` below 0 means that the sprite reaches past the texture's bottom edge.
    if (left < 0 || top < 0 || area.y < 0 || area.Max().x > texture->Size().x) {
        throw Error("The sprite {} lies outside {}", path, file.TexturePath);
    }
    auto sprite = std::make_shared<Sprite>(texture, area);
    sprite->Pivot = file.Pivot;
    sprite->Border = {file.Border[0], file.Border[1], file.Border[2], file.Border[3]};
    return sprite;
}

Sprite::Sprite(std::shared_ptr<Engine::Texture> texture)
    : Sprite(texture, Rect::FromCorners({}, texture->Size())) {}

// `texture` has been moved from by the time `_uv` is computed, so that reads `_texture`, which is
// declared first.
Sprite::Sprite(std::shared_ptr<Engine::Texture> texture, Rect area)
    : _texture(std::move(texture)),
      _size(area.Size()),
      _uv(Rect::FromCorners(area.Min() / _texture->Size(), area.Max() / _texture->Size())) {}

}  // namespace Kovra::Engine
