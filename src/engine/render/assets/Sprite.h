#pragma once

#include <memory>
#include <string_view>

#include "engine/core/Math.h"

namespace Kovra::Engine {

/// A rectangle of a texture. One of its pixels is one world unit.
class Sprite {
public:
    struct Borders {
        float Left = 0, Top = 0, Right = 0, Bottom = 0;

        friend bool operator==(Borders, Borders) = default;
    };

    /// The packed sprite at `path`, or all of the PNG there.
    static std::shared_ptr<Sprite> Load(std::string_view path);

    /// The whole texture.
    explicit Sprite(std::shared_ptr<Engine::Texture> texture);
    /// `area` is in pixels from the texture's bottom left.
    Sprite(std::shared_ptr<Engine::Texture> texture, Rect area);

    /// From 0 to 1, from the bottom left.
    Vector2 Pivot{0.5f};
    /// The pixels along each edge that keep their size when the sprite is sliced.
    Borders Border;

    const std::shared_ptr<Engine::Texture>& Texture() const { return _texture; }
    Vector2 Size() const { return _size; }
    /// Its place in the texture, in texture coordinates.
    Rect Uv() const { return _uv; }
    bool HasBorder() const { return Border != Borders{}; }

private:
    std::shared_ptr<Engine::Texture> _texture;
    Vector2 _size;
    Rect _uv;
};

}  // namespace Kovra::Engine
