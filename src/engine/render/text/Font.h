#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "engine/core/Math.h"

namespace Kovra::Engine {

/// A typeface. Its measures are in ems and need no device; its glyphs are drawn from distance
/// fields, so that they are crisp at any size and can be outlined.
class Font {
public:
    static constexpr std::string_view DefaultPath = "Font/Heavy";
    /// How far a glyph's field reaches beyond its shape, which limits an outline's width.
    static constexpr float FieldReach = 0.25f;

    struct GlyphImage {
        /// Null for a glyph without a shape, such as a space.
        Texture* Page = nullptr;
        /// Around the pen, `FieldReach` included.
        Rect Area;
        Rect Uv;
    };

    static std::shared_ptr<Font> Load(std::string_view path);

    /// From the bytes of an OpenType or TrueType file.
    explicit Font(std::string file);
    ~Font();

    /// The height of a capital letter.
    float CapHeight() const;
    float Advance(char32_t character);
    /// What to add to the advance of `left` when `right` follows it.
    float Kerning(char32_t left, char32_t right);
    /// Renders the glyph when it is first asked for.
    const GlyphImage& Glyph(char32_t character);

private:
    struct Face;

    std::unique_ptr<Face> _face;
};

}  // namespace Kovra::Engine
