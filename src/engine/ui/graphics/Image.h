#pragma once

#include "engine/render/GraphicsDevice.h"
#include "engine/ui/graphics/Graphic.h"

namespace Kovra::Engine {

struct Paint;

/// A sprite stretched over the rectangle, in nine slices when it has a border; without a sprite,
/// a flat colour. It can show just a part of itself, as a gauge does.
class Image : public Graphic {
public:
    enum class FillMethod {
        /// Cut off, from the left or from the bottom.
        Horizontal,
        Vertical,
        /// A sector, clockwise from the top.
        Radial,
        /// Shortened from the right, so that a sliced bar keeps both its round ends.
        Bar,
    };

    std::shared_ptr<Engine::Sprite> Sprite;
    /// Fits the sprite, unsliced, into the middle of the rectangle.
    bool PreserveAspect = false;
    /// Units to a pixel of the sprite's border.
    float BorderScale = 1;
    BlendMode Blend = BlendMode::Alpha;

    FillMethod Fill = FillMethod::Horizontal;
    /// The part shown, from 0 to 1.
    float FillAmount = 1;
    /// Fills from the other end, or anticlockwise.
    bool FillReversed = false;

    void Describe(Fields& fields) override;
    void Draw(DrawList& list, Rect area, Engine::Color color) override;

private:
    void DrawWhole(DrawList& list, Rect area, const Paint& paint) const;
    void DrawSector(DrawList& list, Rect area, float amount, Paint paint) const;
};

}  // namespace Kovra::Engine
