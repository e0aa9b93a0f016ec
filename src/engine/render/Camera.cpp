/*
 * Derives the view of an orthographic camera and converts points between the world and the pixels
 * of its target. The plain conversions follow the override while there is one; the Own ones build
 * on the object's matrix alone. Cameras enter a shared list when enabled and leave it when
 * disabled.
 */
#include "engine/render/Camera.h"

#include <glm/ext/matrix_transform.hpp>

#include "engine/core/Fields.h"
#include "engine/render/assets/RenderTexture.h"
#include "engine/services/Screen.h"

namespace Kovra::Engine {

namespace {

// The pointers own nothing.
std::vector<Camera*> liveCameras;

}  // namespace

void Camera::Describe(Fields& fields) {
    fields("size", OrthographicSize);
    fields("order", Order);
    fields("layerMask", LayerMask);
    fields("viewport", Viewport);
    fields("clear", Clears);
    fields("background", Background);
}

Rect Camera::PixelArea() const {
    const Vector2 target = TargetTexture ? TargetTexture->Size() : Screen::Size();
    return Rect::FromCorners(Viewport.Min() * target, Viewport.Max() * target);
}

Vector2 Camera::ViewSize() const {
    const Rect area = PixelArea();
    // The height is fixed and the width follows the viewport's shape: size 5 in 800 by 400 pixels
    // shows 20 by 10 units.
    return 2 * OrthographicSize * Vector2(area.width / area.height, 1);
}

Vector3 Camera::Forward() const {
    // A scaled object would otherwise give a direction that isn't of length 1.
    return glm::normalize(Vector3(Object().WorldMatrix()[2]));
}

Matrix4 Camera::ViewMatrix() const {
    return ViewOverride ? *ViewOverride : OwnViewMatrix();
}

Matrix4 Camera::OwnViewMatrix() const {
    // The object looks along its positive z axis but the view along its negative one, so z is
    // flipped after the inverse.
    return glm::scale(Matrix4(1), {1, 1, -1}) * glm::inverse(Object().WorldMatrix());
}

Matrix4 Camera::WorldToScreenMatrix(const Matrix4& view) const {
    const Rect area = PixelArea();
    const float pixelsPerUnit = area.height / (2 * OrthographicSize);
    const Matrix4 centred = glm::translate(Matrix4(1), Vector3(area.Center(), 0));
    // Flips z back to a distance in front. With size 5 and a height of 400 a unit is 40 pixels, so
    // view point (1, 0, -3) lands 40 pixels right of the area's centre with z 3.
    return glm::scale(centred, {pixelsPerUnit, pixelsPerUnit, -1}) * view;
}

Vector3 Camera::WorldToScreenPoint(Vector3 world) const {
    return WorldToScreenMatrix() * Vector4(world, 1);
}

Vector3 Camera::ScreenToWorldPoint(Vector3 screen) const {
    return glm::inverse(WorldToScreenMatrix()) * Vector4(screen, 1);
}

Vector3 Camera::WorldToOwnScreenPoint(Vector3 world) const {
    return WorldToScreenMatrix(OwnViewMatrix()) * Vector4(world, 1);
}

Vector3 Camera::OwnScreenToWorldPoint(Vector3 screen) const {
    return glm::inverse(WorldToScreenMatrix(OwnViewMatrix())) * Vector4(screen, 1);
}

const std::vector<Camera*>& Camera::All() {
    return liveCameras;
}

void Camera::OnEnable() {
    liveCameras.push_back(this);
}

void Camera::OnDisable() {
    std::erase(liveCameras, this);
}

}  // namespace Kovra::Engine
