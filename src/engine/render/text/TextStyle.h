#pragma once

#include <memory>
#include <optional>

#include "engine/core/Math.h"

namespace Kovra::Engine {

class Font;

enum class TextAlignment {
    TopLeft,
    Top,
    TopRight,
    Left,
    Center,
    Right,
    BottomLeft,
    Bottom,
    BottomRight,
};

/// The settings that decide where glyphs go. Lengths are in the units of the text's box.
struct TextFormat {
    /// Null is the default font.
    std::shared_ptr<Engine::Font> Font;
    float FontSize = 32;
    TextAlignment Alignment = TextAlignment::Center;
    /// Breaks lines at the box's width: between words, or between Japanese characters.
    bool Wraps = false;
    /// Lowers the size, to `MinFontSize` at most, until the text fits its box.
    bool ShrinksToFit = true;
    float MinFontSize = 12;
    /// Ends the text with "…" where it leaves the box, if it does so at its smallest size.
    bool Ellipsis = false;
    /// From baseline to baseline, in font sizes.
    float LineHeight = 1.25f;
    float LetterSpacing = 0;

    /// Meant to be called from a component's own `Describe`, like that of `TextDecoration`.
    void Describe(Fields& fields);

    friend bool operator==(const TextFormat&, const TextFormat&) = default;
};

/// What is painted besides a text's plain colour.
struct TextDecoration {
    /// The colour at the foot of each line, for a vertical gradient.
    std::optional<Color> BottomColor;
    /// At most a fifth of the font size.
    float OutlineWidth = 0;
    Color OutlineColor{0.08f, 0.1f, 0.3f, 1};
    /// No offset, no shadow.
    Vector2 ShadowOffset;
    Color ShadowColor{0.08f, 0.1f, 0.3f, 0.5f};

    void Describe(Fields& fields);
};

}  // namespace Kovra::Engine
