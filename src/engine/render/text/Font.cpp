#include "engine/render/text/Font.h"

#include <deque>
#include <unordered_map>

#include <hb-ot.h>

#include "engine/render/text/DistanceField.h"
#include "engine/render/text/GlyphPage.h"
#include "engine/services/Resources.h"

namespace Kovra::Engine {

namespace {

constexpr float FieldPixelsPerEm = 64;

template <class T>
using Owned = std::unique_ptr<T, void (*)(T*)>;

using Outline = std::vector<OutlineEdge>;

Vector2 PenOf(const hb_draw_state_t* state) {
    return {state->current_x, state->current_y};
}

void AddLine(hb_draw_funcs_t*, void* outline, hb_draw_state_t* state, float x, float y, void*) {
    static_cast<Outline*>(outline)->push_back({PenOf(state), {x, y}});
}

void AddCubic(hb_draw_funcs_t*, void* outline, hb_draw_state_t* state, float x1, float y1, float x2,
              float y2, float x3, float y3, void*) {
    constexpr int Pieces = 8;
    Vector2 from = PenOf(state);
    for (int i = 1; i <= Pieces; ++i) {
        const float t = static_cast<float>(i) / Pieces;
        const float u = 1 - t;
        const Vector2 to = u * u * u * PenOf(state) + 3 * u * u * t * Vector2(x1, y1) +
                           3 * u * t * t * Vector2(x2, y2) + t * t * t * Vector2(x3, y3);
        static_cast<Outline*>(outline)->push_back({from, to});
        from = to;
    }
}

/// In the font's own units.
Outline TraceGlyph(hb_font_t* font, hb_codepoint_t glyph) {
    const Owned<hb_draw_funcs_t> tracer(hb_draw_funcs_create(), hb_draw_funcs_destroy);
    hb_draw_funcs_set_line_to_func(tracer.get(), AddLine, nullptr, nullptr);
    hb_draw_funcs_set_cubic_to_func(tracer.get(), AddCubic, nullptr, nullptr);
    Outline outline;
#if HB_VERSION_ATLEAST(7, 0, 0)
    hb_font_draw_glyph(font, glyph, tracer.get(), &outline);
#else
    hb_font_get_glyph_shape(font, glyph, tracer.get(), &outline);
#endif
    return outline;
}

/// Scales the outline to field pixels and moves it into its field, whose place it returns.
PixelRect FitIntoField(Outline& outline, float scale, float margin) {
    Vector2 min = outline.front().From;
    Vector2 max = min;
    for (const OutlineEdge& edge : outline) {
        min = glm::min(min, edge.To);
        max = glm::max(max, edge.To);
    }
    min = glm::floor(min * scale - margin);
    max = glm::ceil(max * scale + margin);
    for (OutlineEdge& edge : outline) edge = {edge.From * scale - min, edge.To * scale - min};
    return PixelRect::Nearest(Rect::FromCorners(min, max));
}

Rect Divided(PixelRect area, float divisor) {
    return Rect::FromCorners(area.ToRect().Min() / divisor, area.ToRect().Max() / divisor);
}

bool IsDigit(char32_t character) {
    return character >= '0' && character <= '9';
}

}  // namespace

struct Font::Face {
    /// Read in place by `Handle`.
    std::string File;
    Owned<hb_font_t> Handle{nullptr, hb_font_destroy};
    float UnitsPerEm = 0;
    float CapHeight = 0;
    std::unordered_map<char32_t, float> Advances;
    std::unordered_map<std::uint64_t, float> Kernings;
    std::unordered_map<char32_t, GlyphImage> Images;
    std::deque<GlyphPage> Pages{1};

    /// Glyph 0 is the font's sign for a character that it lacks.
    hb_codepoint_t GlyphOf(char32_t character) const {
        hb_codepoint_t glyph = 0;
        hb_font_get_nominal_glyph(Handle.get(), character, &glyph);
        return glyph;
    }

    /// The advance of the first character when the two are shaped together.
    std::optional<float> AdvanceInPair(char32_t left, char32_t right) const {
        const Owned<hb_buffer_t> buffer(hb_buffer_create(), hb_buffer_destroy);
        const std::uint32_t pair[] = {left, right};
        hb_buffer_add_utf32(buffer.get(), pair, 2, 0, 2);
        hb_buffer_guess_segment_properties(buffer.get());
        hb_shape(Handle.get(), buffer.get(), nullptr, 0);
        const bool isLigature = hb_buffer_get_length(buffer.get()) != 2;
        if (isLigature) return std::nullopt;
        return hb_buffer_get_glyph_positions(buffer.get(), nullptr)->x_advance / UnitsPerEm;
    }

    GlyphImage Render(char32_t character) {
        Outline outline = TraceGlyph(Handle.get(), GlyphOf(character));
        if (outline.empty()) return {};
        constexpr float Reach = FieldReach * FieldPixelsPerEm;
        const PixelRect area = FitIntoField(outline, FieldPixelsPerEm / UnitsPerEm, Reach);
        const glm::ivec2 size(area.width, area.height);
        const std::vector<std::uint8_t> field = MakeDistanceField(outline, size, Reach);
        std::optional<PixelRect> place = Pages.back().Add(size, field);
        if (!place) place = Pages.emplace_back().Add(size, field);
        return {&Pages.back(), Divided(area, FieldPixelsPerEm),
                Divided(place.value(), Pages.back().Size().x)};
    }
};

std::shared_ptr<Font> Font::Load(std::string_view path) {
    std::string file = Resources::ReadBytes(path);
    try {
        return std::make_shared<Font>(std::move(file));
    } catch (const Error& error) {
        throw Error("{}: {}", path, error.what());
    }
}

Font::Font(std::string file) : _face(new Face{std::move(file)}) {
    const Owned<hb_blob_t> blob(hb_blob_create(_face->File.data(), _face->File.size(),
                                               HB_MEMORY_MODE_READONLY, nullptr, nullptr),
                                hb_blob_destroy);
    const Owned<hb_face_t> face(hb_face_create(blob.get(), 0), hb_face_destroy);
    if (hb_face_get_glyph_count(face.get()) == 0) throw Error("not a font");
    _face->Handle.reset(hb_font_create(face.get()));
    _face->UnitsPerEm = hb_face_get_upem(face.get());
    hb_position_t capHeight = 0;
    hb_ot_metrics_get_position_with_fallback(_face->Handle.get(), HB_OT_METRICS_TAG_CAP_HEIGHT,
                                             &capHeight);
    _face->CapHeight = capHeight / _face->UnitsPerEm;
}

Font::~Font() = default;

float Font::CapHeight() const {
    return _face->CapHeight;
}

float Font::Advance(char32_t character) {
    const auto [entry, isNew] = _face->Advances.try_emplace(character);
    if (isNew) {
        entry->second =
            hb_font_get_glyph_h_advance(_face->Handle.get(), _face->GlyphOf(character)) /
            _face->UnitsPerEm;
    }
    return entry->second;
}

float Font::Kerning(char32_t left, char32_t right) {
    // A running counter must not jitter.
    if (IsDigit(left) || IsDigit(right)) return 0;
    const auto [entry, isNew] = _face->Kernings.try_emplace(std::uint64_t{left} << 32 | right);
    if (isNew) {
        entry->second = _face->AdvanceInPair(left, right).value_or(Advance(left)) - Advance(left);
    }
    return entry->second;
}

const Font::GlyphImage& Font::Glyph(char32_t character) {
    const auto [entry, isNew] = _face->Images.try_emplace(character);
    if (isNew) entry->second = _face->Render(character);
    return entry->second;
}

}  // namespace Kovra::Engine
