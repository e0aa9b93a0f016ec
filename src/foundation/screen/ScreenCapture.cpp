/*
 * Copies the rendered screen into a texture, cropped when a UI rectangle is set, and can write it
 * out as a PNG or wrap it in a sprite. The capture waits for the end of a frame, when drawing is
 * complete.
 */
#include "foundation/screen/ScreenCapture.h"

#include "engine/core/Fields.h"
#include "engine/render/Graphics.h"
#include "engine/render/assets/Sprite.h"
#include "engine/render/assets/Texture.h"
#include "engine/services/Files.h"
#include "engine/ui/canvas/Canvas.h"
#include "engine/ui/canvas/RectTransform.h"

namespace Kovra {

void ScreenCapture::Describe(Fields& fields) {
    fields("_captureRect", _captureRect);
}

Routine ScreenCapture::OnCaptureWithWriteFile(std::filesystem::path path) {
    co_await WaitForEndOfFrame{};
    if (_captureRect) {
        const PixelRect area = PixelRect::Nearest(CalcurateScreenSpaceRect(*_captureRect));
        co_await WaitForEndOfFrame{};
        Texture = std::make_shared<Engine::Texture>(Graphics::CaptureScreen(area));
    } else {
        Texture = std::make_shared<Engine::Texture>(Graphics::CaptureScreen());
    }
    if (!path.empty()) Files::Write(path, Texture->EncodeToPng());
}

Rect ScreenCapture::CalcurateScreenSpaceRect(const RectTransform& rectangle) {
    const Ref<Canvas> canvas = rectangle.Object().GetComponentInParent<Canvas>();
    const auto corners = rectangle.WorldCorners();
    // Adding 0.5 before the cut rounds to the nearest pixel for coordinates from 0 up: 10.4
    // becomes 10 and 10.6 becomes 11.
    const Vector2 topLeft = glm::trunc(canvas->WorldToScreen(corners[1]) + 0.5f);
    const Vector2 bottomRight = glm::trunc(canvas->WorldToScreen(corners[3]) + 0.5f);
    // The two opposite corners are recombined, since the rectangle is built from its bottom left
    // and top right.
    return Rect::FromCorners({topLeft.x, bottomRight.y}, {bottomRight.x, topLeft.y});
}

std::shared_ptr<Sprite> ScreenCapture::CreateSprite() const {
    return Texture ? std::make_shared<Sprite>(Texture) : nullptr;
}

}  // namespace Kovra
