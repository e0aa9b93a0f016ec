#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "foundation/cameras/CameraManager.h"

namespace Kovra {

/// A camera and its role.
struct CameraItem {
    Ref<Engine::Camera> Camera;
    CameraManager::CameraType CameraType = CameraManager::CameraType::None;

    void Describe(Fields& fields);
};

/// Lists a scene's cameras for the `CameraManager`.
class CameraContainer : public Component {
public:
    std::vector<CameraItem> CameraList;

    void Describe(Fields& fields) override;
};

}  // namespace Kovra
