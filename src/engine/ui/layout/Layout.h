#pragma once

#include "engine/core/Component.h"

namespace Kovra::Engine {

/// Places the rectangles of its object's active children, every frame.
class Layout : public Component {
public:
    /// Kept free inside the edges: at the sides, and at the top and bottom.
    Vector2 Padding{0};
    /// Whether its own rectangle grows and shrinks with the children, as a scrolled list's does.
    bool FitsContent = false;

    void Describe(Fields& fields) override;

    virtual void Arrange() = 0;

protected:
    void Start() override { Arrange(); }
    void LateUpdate() override { Arrange(); }
};

/// One column from the top down, or one row from the left. Children keep their sizes, and their
/// anchors across the list.
class ListLayout : public Layout {
public:
    bool IsHorizontal = false;
    float Spacing = 0;
    /// Where the children lie when there is room to spare: 0 at the start, 1 at the end.
    float Alignment = 0;

    void Describe(Fields& fields) override;
    void Arrange() override;
};

/// Rows of equal cells from the top down, centred sideways. Children take the size of a cell.
class GridLayout : public Layout {
public:
    int Columns = 2;
    Vector2 CellSize{100};
    Vector2 Spacing{0};

    void Describe(Fields& fields) override;
    void Arrange() override;
};

}  // namespace Kovra::Engine
