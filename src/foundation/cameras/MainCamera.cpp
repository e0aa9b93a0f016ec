/*
 * Converts points between world and screen through the camera registered as `Main`, which is
 * looked up anew on each call.
 */
#include "foundation/cameras/MainCamera.h"

#include "engine/render/Camera.h"
#include "foundation/application/Main.h"
#include "foundation/cameras/CameraManager.h"

namespace Kovra {

Camera& MainCamera() {
    // Needs a live `Main` instance. Don't keep the reference, as another scene registers its own
    // camera.
    return *Main::Instance()->CameraManager->GetCamera(CameraManager::CameraType::Main);
}

Vector3 PlayScreenPoint(Vector3 world) {
    return MainCamera().WorldToOwnScreenPoint(world);
}

Vector3 PlayWorldPoint(Vector3 screen) {
    return MainCamera().OwnScreenToWorldPoint(screen);
}

Vector3 ScreenPointOf(const Component& component) {
    return PlayScreenPoint(component.Object().Position());
}

}  // namespace Kovra
