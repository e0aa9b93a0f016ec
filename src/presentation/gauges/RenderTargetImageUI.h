#pragma once

#include "engine/core/Component.h"
#include "foundation/application/AppDefine.h"

namespace Kovra {

/// Shows one of the pooled render textures on a raw image.
class RenderTargetImageUI : public Component {
public:
    void Describe(Fields& fields) override;

protected:
    void Start() override;

private:
    Ref<RawImage> _rawimage;
    AppDefine::RenderTextureType _colorTarget = AppDefine::RenderTextureType::None;
};

}  // namespace Kovra
