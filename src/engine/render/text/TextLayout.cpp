/*
 * Turns UTF-8 text into glyphs with pen positions. An update decodes the text, breaks it into
 * lines at the wanted size, then shrinks or cuts it if the format allows, and places the glyphs
 * last. Measuring sets the lines and the size that the fitting test reads, so each trial has to be
 * measured before it is tested, and the last measurement is what gets placed.
 */
#include "engine/render/text/TextLayout.h"

#include <bit>

#include "engine/render/text/Font.h"
#include "engine/services/Resources.h"

namespace Kovra::Engine {

namespace {

/// Rounding must not push a text out of a box that was made to its measure.
constexpr float Tolerance = 0.01f;

/// Takes the first character off `text`; a malformed one reads as a question mark.
char32_t TakeCharacter(std::string_view& text) {
    const auto lead = static_cast<unsigned char>(text.front());
    text.remove_prefix(1);
    const int length = std::countl_one(lead);
    if (length == 0) return lead;
    if (length == 1 || length > 4) return '?';
    // For é, the bytes 0xC3 0xA9, the length is 2: the mask 0x1f leaves 3, and 3 << 6 | 0x29 is
    // 0xE9.
    char32_t character = lead & (0x7f >> length);
    for (int i = 1; i < length; ++i) {
        // The byte that doesn't belong stays in `text` and is read as the start of the next
        // character.
        if (text.empty() || (text.front() & 0xc0) != 0x80) return '?';
        character = character << 6 | (text.front() & 0x3f);
        text.remove_prefix(1);
    }
    return character;
}

bool IsSpace(char32_t character) {
    return character == ' ' || character == U'\u3000';
}

bool CanBreakBetween(char32_t left, char32_t right) {
    constexpr char32_t FirstJapanese = U'\u3000';
    constexpr std::u32string_view NeverFirst =
        U"、。，．・：；？！ー〜…）」』】々ぁぃぅぇぉっゃゅょァィゥェォッャュョ,.!?:;)%";
    constexpr std::u32string_view NeverLast = U"（「『【(";
    // Asked first, so that a run of spaces stays on the line of the word before it.
    if (IsSpace(right)) return false;
    if (IsSpace(left)) return true;
    if (NeverFirst.find(right) != NeverFirst.npos) return false;
    if (NeverLast.find(left) != NeverLast.npos) return false;
    return left >= FirstJapanese || right >= FirstJapanese;
}

}  // namespace

void TextLayout::Update(std::string_view text, const TextFormat& format, Rect box) {
    // Without the test of `_font`, a first call with an empty text and default settings could pass
    // for a repeated one and leave the font null.
    if (_font && text == _text && format == _format && box == _box) return;
    _font = format.Font ? format.Font : Resources::Load<Engine::Font>(Font::DefaultPath);
    _text = text;
    _format = format;
    _box = box;

    _characters.clear();
    while (!text.empty()) {
        const char32_t character = TakeCharacter(text);
        if (character != '\r') _characters += character == '\t' ? U' ' : character;
    }
    Measure(format.FontSize);
    if (format.ShrinksToFit && format.MinFontSize < format.FontSize && !Fits()) Shrink();
    if (format.Ellipsis && !Fits()) Abridge();
    Place();
}

void TextLayout::Measure(float fontSize) {
    _fontSize = fontSize;
    _lines.clear();
    _size = {};
    if (_characters.empty()) return;
    const int count = static_cast<int>(_characters.size());
    for (int begin = 0; begin <= count;) {
        const Line line = _lines.emplace_back(BreakLine(begin));
        _size.x = std::max(_size.x, line.Width);
        const bool wasWrapped = line.End < count && _characters[line.End] != '\n';
        begin = wasWrapped ? line.End : line.End + 1;
    }
    // The first line counts as one font size: three lines at size 32 and line height 1.25 take 32
    // * 3.5 = 112.
    _size.y = fontSize * (1 + _format.LineHeight * (LineCount() - 1));
}

TextLayout::Line TextLayout::BreakLine(int begin) const {
    const bool wraps = _format.Wraps && _box.width > 0;
    Line line{begin, begin};
    std::optional<Line> atLastBreak;
    for (float pen = 0; line.End < std::ssize(_characters); pen += Step(line.End++)) {
        const char32_t character = _characters[line.End];
        if (character == '\n') break;
        // Spaces at the end of a line neither count nor overflow.
        if (IsSpace(character)) continue;
        const float width = pen + _font->Advance(character) * _fontSize;
        // `line` still ends before this character, so its copy is the line as broken here. With no
        // break found, an overlong word is cut before the character that overflows. A line's first
        // glyph isn't tested, so a wrapped line is never empty and `Measure` always moves on.
        if (wraps && line.Width > 0) {
            if (CanBreakBetween(_characters[line.End - 1], character)) atLastBreak = line;
            if (width > _box.width + Tolerance) return atLastBreak.value_or(line);
        }
        line.Width = width;
    }
    return line;
}

// Breaking and placing both move the pen by this, so glyphs land where they were measured. Letter
// spacing is not scaled, and stays the same when the text shrinks.
float TextLayout::Step(int index) const {
    const char32_t character = _characters[index];
    const bool isLast = index + 1 == std::ssize(_characters);
    const float kerning = isLast ? 0 : _font->Kerning(character, _characters[index + 1]);
    return (_font->Advance(character) + kerning) * _fontSize + _format.LetterSpacing;
}

bool TextLayout::Fits() const {
    return (_box.width <= 0 || _size.x <= _box.width + Tolerance) &&
           (_box.height <= 0 || _size.y <= _box.height + Tolerance);
}

void TextLayout::Shrink() {
    constexpr float Precision = 0.25f;
    float fitting = _format.MinFontSize;
    float tooLarge = _format.FontSize;
    // From 12 and 32, seven halvings bring the gap from 20 to about 0.16. The smallest size is
    // taken without a test, and the last trial may have been too large, hence the final
    // measurement.
    while (tooLarge - fitting > Precision) {
        Measure((fitting + tooLarge) / 2);
        (Fits() ? fitting : tooLarge) = _fontSize;
    }
    Measure(fitting);
}

void TextLayout::Abridge() {
    const std::u32string whole = std::move(_characters);
    const auto measureWith = [&](std::size_t kept) {
        std::u32string_view beginning(whole.data(), kept);
        // The ellipsis then follows a visible character and doesn't land on a line of its own.
        while (!beginning.empty() && (IsSpace(beginning.back()) || beginning.back() == '\n'))
            beginning.remove_suffix(1);
        _characters = std::u32string(beginning) + U'…';
        Measure(_fontSize);
    };
    // More of the text takes more room, so the longest beginning that fits is found by halving.
    std::size_t fitting = 0;
    // The whole text is known not to fit, so at least one character goes. Keeping none is not
    // tested: a lone ellipsis is placed even where it is too large.
    std::size_t tooLong = whole.size();
    while (tooLong - fitting > 1) {
        const std::size_t middle = (fitting + tooLong) / 2;
        measureWith(middle);
        (Fits() ? fitting : tooLong) = middle;
    }
    measureWith(fitting);
}

void TextLayout::Place() {
    const int alignment = static_cast<int>(_format.Alignment);
    // Relies on the order of `TextAlignment`, three columns by three rows: `BottomLeft` is 6, so
    // column 0 and row 2 give 0 from the left and 1 from the top.
    const float fromLeft = alignment % 3 / 2.0f;
    const int row = alignment / 3;
    const float fromTop = row / 2.0f;
    // y grows upwards. An empty text counts as one line high, so that its caret stands where a
    // first line would.
    const float top = _box.Max().y - (_box.height - std::max(_size.y, _fontSize)) * fromTop;
    // Capitals and digits stand in the middle of their line, so that labels look centred.
    float baseline = top - _fontSize * (1 + _font->CapHeight()) / 2;

    _glyphs.clear();
    Vector2 pen(_box.x + _box.width * fromLeft, baseline);
    for (const Line& line : _lines) {
        pen = {_box.x + (_box.width - line.Width) * fromLeft, baseline};
        for (int i = line.Begin; i < line.End; pen.x += Step(i++)) {
            if (!IsSpace(_characters[i])) _glyphs.push_back({_characters[i], pen});
        }
        baseline -= _fontSize * _format.LineHeight;
    }
    _endPen = pen;
}

}  // namespace Kovra::Engine
