#pragma once

#include "engine/core/Math.h"
#include "engine/core/Service.h"

namespace Kovra::Engine {

/// The surface that is drawn on and touched, in pixels from its bottom left corner.
class Screen : public Service<Screen> {
public:
    Screen(int width, int height) { Resize(width, height); }

    static int Width() { return Get()._width; }
    static int Height() { return Get()._height; }
    static Vector2 Size() { return Vector2(Width(), Height()); }
    /// The part that no notch or rounded corner hides.
    static Rect SafeArea() { return Get()._safeArea; }

    /// Makes the whole screen safe again.
    void Resize(int width, int height) {
        _width = std::max(width, 1);
        _height = std::max(height, 1);
        _safeArea = Rect::FromCorners({}, Vector2(_width, _height));
    }
    void SetSafeArea(Rect area) { _safeArea = area; }

private:
    int _width = 0;
    int _height = 0;
    Rect _safeArea;
};

}  // namespace Kovra::Engine
