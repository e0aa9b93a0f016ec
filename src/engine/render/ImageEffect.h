#pragma once

#include "engine/core/Component.h"

namespace Kovra::Engine {

/// Post-processing for the camera on the same object; several run in the order they are listed.
/// Each costs at least one pass over the camera's whole image.
class ImageEffect : public Component {
public:
    /// Must fill `destination`, with `Graphics::Blit`. Not called when nothing is drawn.
    virtual void OnRenderImage(RenderTexture& source, RenderTexture& destination) = 0;
};

}  // namespace Kovra::Engine
