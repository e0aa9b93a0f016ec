#pragma once

#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/render/text/TextStyle.h"

namespace Kovra::Engine {

/// A UTF-8 text broken into lines and placed in a box. It needs no device.
class TextLayout {
public:
    struct PlacedGlyph {
        char32_t Character = 0;
        /// On the baseline, at the glyph's left.
        Vector2 Pen;
    };

    /// Does nothing when called with what it was last given, so it may be called every frame.
    /// A box without width, or without height, sets no limit that way: the text is only aligned
    /// to it.
    void Update(std::string_view text, const TextFormat& format, Rect box);

    /// Of all lines together.
    Vector2 Size() const { return _size; }
    int LineCount() const { return static_cast<int>(_lines.size()); }
    /// After shrinking.
    float FontSize() const { return _fontSize; }
    /// Where a next glyph would go: the place for a caret.
    Vector2 EndPen() const { return _endPen; }
    std::span<const PlacedGlyph> Glyphs() const { return _glyphs; }
    /// Null before the first `Update`.
    Engine::Font* Font() const { return _font.get(); }

private:
    struct Line {
        int Begin = 0;
        int End = 0;
        float Width = 0;
    };

    void Measure(float fontSize);
    Line BreakLine(int begin) const;
    /// How far the pen moves from the character at `index` to the next.
    float Step(int index) const;
    bool Fits() const;
    void Shrink();
    /// Keeps the longest beginning that fits with an ellipsis after it.
    void Abridge();
    void Place();

    std::string _text;
    TextFormat _format;
    Rect _box;

    std::shared_ptr<Engine::Font> _font;
    std::u32string _characters;
    float _fontSize = 0;
    std::vector<Line> _lines;
    std::vector<PlacedGlyph> _glyphs;
    Vector2 _size;
    Vector2 _endPen;
};

}  // namespace Kovra::Engine
