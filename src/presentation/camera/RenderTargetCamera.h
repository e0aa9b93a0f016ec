#pragma once

#include <memory>

#include "engine/core/Component.h"
#include "foundation/application/AppDefine.h"

namespace Kovra {

/// Takes a texture of the application's pool even if it is reserved already. Null for `None`.
std::shared_ptr<RenderTexture> ReservePoolTexture(AppDefine::RenderTextureType type);

/// Points a camera at textures of the pool, and then switches it on. Without a colour target the
/// camera draws depth only.
class RenderTargetCamera : public Component {
public:
    void Describe(Fields& fields) override;

protected:
    void Start() override;

private:
    Ref<Camera> _camera;
    AppDefine::RenderTextureType _colorTarget = AppDefine::RenderTextureType::None;
    AppDefine::RenderTextureType _depthTarget = AppDefine::RenderTextureType::None;
};

/// Lets the camera on its object shake with another, whose picture it adds to. It must come after
/// that camera in the scene.
class CameraFollower : public Component {
public:
    void Describe(Fields& fields) override;

protected:
    void LateUpdate() override;

private:
    Ref<Camera> _leader;
};

/// Stands where the cameras would recover from a stay in the background. Their textures survive
/// one, so it has nothing to do.
class ResumeController : public Component {};

}  // namespace Kovra
