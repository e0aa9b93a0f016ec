/*
 * Collects the cameras listed by the scene's containers into a map from role to camera, through
 * which other code finds or switches them. The containers must be found before their items are
 * registered, and clearing drops both lists.
 */
#include "foundation/cameras/CameraManager.h"

#include "engine/core/World.h"
#include "engine/render/Camera.h"
#include "foundation/cameras/CameraContainer.h"

namespace Kovra {

void CameraManager::InializeSceneCameras() {
    FindGameCameraContainerObject();
    for (const Ref<CameraContainer>& container : _containers) {
        for (const CameraItem& item : container->CameraList) {
            // When two items share a role, both cameras are switched on but only the later one
            // stays in the map.
            AddCameraItem(item);
            item.Camera->Object().SetActive(true);
        }
    }
}

void CameraManager::FindGameCameraContainerObject() {
    _containers = World::FindAll<CameraContainer>();
}

void CameraManager::AddCameraItem(const CameraItem& item) {
    _cameras[item.CameraType] = item.Camera;
}

void CameraManager::ClearCaemraItem() {
    _containers.clear();
    _cameras.clear();
}

Ref<Camera> CameraManager::GetCamera(CameraType type) const {
    // Tests the reference, not the map entry, so a role registered with a null camera throws as
    // well.
    if (const Ref<Camera> camera = TryGetCamera(type)) return camera;
    throw Error("No CameraContainer of this scene lists a {} camera", EnumName(type));
}

Ref<Camera> CameraManager::TryGetCamera(CameraType type) const {
    const auto found = _cameras.find(type);
    return found == _cameras.end() ? nullptr : found->second;
}

void CameraManager::ActiveControllCamera(CameraType type, bool isActive) const {
    GetCamera(type)->Object().SetActive(isActive);
}

void CameraManager::AllActivateControllCamera(bool isActive) const {
    for (const auto& [type, camera] : _cameras) camera->Object().SetActive(isActive);
}

}  // namespace Kovra
