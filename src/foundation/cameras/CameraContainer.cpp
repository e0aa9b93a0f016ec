/*
 * Names the serialized fields through which a scene's data supplies each camera together with its
 * role.
 */
#include "foundation/cameras/CameraContainer.h"

#include "engine/core/Fields.h"
#include "engine/render/Camera.h"

namespace Kovra {

void CameraItem::Describe(Fields& fields) {
    fields("Camera", Camera);
    fields("CameraType", CameraType);
}

void CameraContainer::Describe(Fields& fields) {
    fields("CameraList", CameraList);
}

}  // namespace Kovra
