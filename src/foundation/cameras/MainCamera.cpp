#include "foundation/cameras/MainCamera.h"

#include "engine/render/Camera.h"
#include "foundation/application/Main.h"
#include "foundation/cameras/CameraManager.h"

namespace Kovra {

Camera& MainCamera() {
    return *Main::Instance()->CameraManager->GetCamera(CameraManager::CameraType::Main);
}

Vector3 ScreenPointOf(const Component& component) {
    return MainCamera().WorldToScreenPoint(component.Object().Position());
}

}  // namespace Kovra
