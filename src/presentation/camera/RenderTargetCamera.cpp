/*
 * Reserves pool textures by the names of their enum values and gives them to a camera before
 * enabling it. A second component copies another camera's view override after the updates.
 */
#include "presentation/camera/RenderTargetCamera.h"

#include "engine/core/Fields.h"
#include "engine/render/Camera.h"
#include "foundation/application/Main.h"
#include "foundation/resources/RenderTexturePool.h"

namespace Kovra {

std::shared_ptr<RenderTexture> ReservePoolTexture(AppDefine::RenderTextureType type) {
    return Main::Instance()->RenderTexturePool->Reserve2D(EnumName(type), true);
}

void RenderTargetCamera::Describe(Fields& fields) {
    fields("_camera", _camera);
    fields("_colorTarget", _colorTarget);
    fields("_depthTarget", _depthTarget);
}

void RenderTargetCamera::Start() {
    auto depth = ReservePoolTexture(_depthTarget);
    // Only depth has a fallback; a null colour target is passed on.
    if (!depth) depth = ReservePoolTexture(AppDefine::RenderTextureType::WorkDepth0);
    _camera->TargetTexture = ReservePoolTexture(_colorTarget);
    _camera->DepthTarget = std::move(depth);
    _camera->SetEnabled(true);
}

void CameraFollower::Describe(Fields& fields) {
    fields("_leader", _leader);
}

void CameraFollower::LateUpdate() {
    // Copies an empty override too, so both cameras come to rest together.
    GetComponent<Camera>()->ViewOverride = _leader->ViewOverride;
}

}  // namespace Kovra
