#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "engine/core/Task.h"
#include "engine/render/DeviceHandle.h"
#include "engine/render/assets/Bitmap.h"

namespace Kovra::Engine {

/// A picture to draw with; texture coordinates start at its bottom left. A file is decoded in
/// the background, and then uploaded whether it is shown yet or not.
class Texture {
public:
    /// The PNG at `path`, or the picture of the sprite there, cut out of its atlas.
    static std::shared_ptr<Texture> Load(std::string_view path);

    explicit Texture(Bitmap bitmap);
    /// `source` is asked for the pixels whenever they are needed.
    Texture(int width, int height, std::function<Bitmap()> source);
    virtual ~Texture() = default;

    Engine::Sampling Sampling;

    int Width() const { return _width; }
    int Height() const { return _height; }
    Vector2 Size() const { return Vector2(_width, _height); }

    Bitmap ToBitmap() const { return _source(); }
    std::string EncodeToPng() const;

    /// Uploads whatever the device doesn't have yet.
    virtual GraphicsDevice::Id DeviceId();
    bool IsDecoding() const { return _decoding && !_decoding.IsDone(); }
    /// Known once uploaded. An opaque picture is drawn without blending, which is quicker.
    bool IsOpaque() const { return _isOpaque; }

protected:
    DeviceHandle _handle;

private:
    struct Upload;

    /// Gets the pixels ready on another thread, which `_source` must allow.
    void StartDecoding();

    int _width;
    int _height;
    bool _isOpaque = false;
    std::function<Bitmap()> _source;
    Task<std::shared_ptr<Upload>> _decoding;
};

}  // namespace Kovra::Engine
