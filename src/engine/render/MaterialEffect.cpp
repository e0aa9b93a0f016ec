/*
 * A camera's image is passed to `Graphics::Blit` with the described material and pass.
 */
#include "engine/render/MaterialEffect.h"

#include "engine/core/Fields.h"
#include "engine/render/Graphics.h"
#include "engine/render/assets/Material.h"
#include "engine/render/assets/RenderTexture.h"

namespace Kovra::Engine {

void MaterialEffect::Describe(Fields& fields) {
    fields("material", _material);
    fields("pass", _pass);
}

void MaterialEffect::OnRenderImage(RenderTexture& source, RenderTexture& destination) {
    // With no material this is a plain copy, so `destination` is filled regardless.
    Graphics::Blit(source, destination, _material.get(), _pass);
}

}  // namespace Kovra::Engine
