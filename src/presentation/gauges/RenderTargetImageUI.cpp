/*
 * Fetches a texture from the pool once, at the start, by the name of the chosen enum value, and
 * hands it to the raw image.
 */
#include "presentation/gauges/RenderTargetImageUI.h"

#include "engine/core/Fields.h"
#include "engine/render/assets/RenderTexture.h"
#include "engine/ui/graphics/RawImage.h"
#include "foundation/application/Main.h"
#include "foundation/resources/RenderTexturePool.h"

namespace Kovra {

void RenderTargetImageUI::Describe(Fields& fields) {
    fields("_rawimage", _rawimage);
    fields("_colorTarget", _colorTarget);
}

void RenderTargetImageUI::Start() {
    _rawimage->Texture = Main::Instance()->RenderTexturePool->Get2D(EnumName(_colorTarget));
}

}  // namespace Kovra
