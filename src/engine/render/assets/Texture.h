#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "engine/render/DeviceHandle.h"
#include "engine/render/assets/Bitmap.h"

namespace Kovra::Engine {

/// A picture to draw with; texture coordinates start at its bottom left. A file is decoded and
/// uploaded only when it is first drawn.
class Texture {
public:
    /// The PNG at `path`, or the whole texture of the sprite there.
    static std::shared_ptr<Texture> Load(std::string_view path);

    explicit Texture(Bitmap bitmap);
    virtual ~Texture() = default;

    Engine::Sampling Sampling;

    int Width() const { return _width; }
    int Height() const { return _height; }
    Vector2 Size() const { return Vector2(_width, _height); }

    virtual Bitmap ToBitmap();
    std::string EncodeToPng();

    /// Uploads whatever the device doesn't have yet.
    virtual GraphicsDevice::Id DeviceId();
    /// Known once uploaded. An opaque picture is drawn without blending, which is quicker.
    bool IsOpaque() const { return _isOpaque; }

protected:
    Texture(int width, int height) : _width(width), _height(height) {}

    DeviceHandle _handle;

private:
    int _width;
    int _height;
    bool _isOpaque = false;
    /// One of the two is the source of the pixels.
    std::string _path;
    std::optional<Bitmap> _bitmap;
};

}  // namespace Kovra::Engine
