#pragma once

#include <filesystem>
#include <memory>

#include "engine/core/Component.h"

namespace Kovra {

/// Takes a picture of the screen, or of the part that one UI rectangle covers.
class ScreenCapture : public Component {
public:
    /// The last picture; null before the first.
    std::shared_ptr<Engine::Texture> Texture;

    void Describe(Fields& fields) override;

    Routine OnCapture() { return OnCaptureWithWriteFile({}); }
    /// Unless the path is empty, the picture also replaces the file there as a PNG. A failed write
    /// throws, and leaves the picture in `Texture`.
    Routine OnCaptureWithWriteFile(std::filesystem::path path);

    /// The whole pixels that a rectangle on a canvas covers.
    static Rect CalcurateScreenSpaceRect(const RectTransform& rectangle);

    bool CanCreateSprite() const { return Texture != nullptr; }
    /// Null before the first picture.
    std::shared_ptr<Sprite> CreateSprite() const;

private:
    Ref<RectTransform> _captureRect;
};

}  // namespace Kovra
