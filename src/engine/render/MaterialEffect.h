#pragma once

#include <memory>

#include "engine/render/ImageEffect.h"

namespace Kovra::Engine {

/// Runs a camera's image through one pass of a material.
class MaterialEffect : public ImageEffect {
public:
    void Describe(Fields& fields) override;
    void OnRenderImage(RenderTexture& source, RenderTexture& destination) override;

private:
    std::shared_ptr<Material> _material;
    int _pass = 0;
};

}  // namespace Kovra::Engine
