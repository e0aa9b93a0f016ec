#pragma once

#include <map>
#include <vector>

#include "engine/core/Ref.h"

namespace Kovra {

class CameraContainer;
struct CameraItem;

/// The current scene's cameras by role. A scene root fills it and the next load empties it.
class CameraManager {
public:
    enum class CameraType {
        BackGround,
        Main,
        UI,
        RenderCamera1,
        RenderCamera2,
        RenderCamera3,
        PostMain,
        None,
    };

    /// Registers and activates the cameras of every active container.
    void InializeSceneCameras();
    void FindGameCameraContainerObject();
    /// Replaces an earlier camera of the same role.
    void AddCameraItem(const CameraItem& item);
    void ClearCaemraItem();

    /// Throws for a role that has no camera.
    Ref<Camera> GetCamera(CameraType type) const;
    Ref<Camera> TryGetCamera(CameraType type) const;

    void ActiveControllCamera(CameraType type, bool isActive) const;
    void AllActivateControllCamera(bool isActive) const;

private:
    std::vector<Ref<CameraContainer>> _containers;
    std::map<CameraType, Ref<Camera>> _cameras;
};

}  // namespace Kovra
