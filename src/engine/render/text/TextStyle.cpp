/*
 * Gives each setting the name by which `Fields` knows it; the two sets share no name, so one
 * component can describe both.
 */
#include "engine/render/text/TextStyle.h"

#include "engine/core/Fields.h"
#include "engine/render/text/Font.h"

namespace Kovra::Engine {

void TextFormat::Describe(Fields& fields) {
    fields("font", Font);
    fields("fontSize", FontSize);
    fields("alignment", Alignment);
    // This name and "shrink" differ from their members', so renaming a member must leave them
    // alone.
    fields("wrap", Wraps);
    fields("shrink", ShrinksToFit);
    fields("minFontSize", MinFontSize);
    fields("ellipsis", Ellipsis);
    fields("lineHeight", LineHeight);
    fields("letterSpacing", LetterSpacing);
}

void TextDecoration::Describe(Fields& fields) {
    fields("bottomColor", BottomColor);
    fields("outlineWidth", OutlineWidth);
    fields("outlineColor", OutlineColor);
    fields("shadowOffset", ShadowOffset);
    fields("shadowColor", ShadowColor);
}

}  // namespace Kovra::Engine
