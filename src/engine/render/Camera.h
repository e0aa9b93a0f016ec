#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "engine/core/Component.h"

namespace Kovra::Engine {

/// An orthographic view along its object's z axis, onto the screen or a texture. It sees every
/// depth. A screen point is in pixels of its target, from the bottom left.
class Camera : public Component {
public:
    /// Half the height of the view, in world units.
    float OrthographicSize = 672;
    /// Cameras draw by rising order.
    int Order = 0;
    /// Bit n shows layer n.
    int LayerMask = -1;
    /// In fractions of the target; what lies outside it is cut off.
    Rect Viewport{0, 0, 1, 1};
    /// Whether the viewport is first filled with `Background`.
    bool Clears = true;
    Color Background{0, 0, 0, 1};
    /// Null is the screen.
    std::shared_ptr<RenderTexture> TargetTexture;
    /// A camera with a depth target but no target texture leaves no picture.
    std::shared_ptr<RenderTexture> DepthTarget;
    /// Replaces the camera's own view matrix in what is drawn, and in the screen points of its
    /// plain conversions, while it is set.
    std::optional<Matrix4> ViewOverride;

    void Describe(Fields& fields) override;

    bool SeesLayer(int layer) const { return (LayerMask >> layer & 1) != 0; }
    /// The viewport in pixels.
    Rect PixelArea() const;
    /// The width and height of the view, in world units.
    Vector2 ViewSize() const;
    /// The direction in which it looks, in the world.
    Vector3 Forward() const;

    /// World to view; the view looks along its negative z axis. The override while there is one.
    Matrix4 ViewMatrix() const;
    /// The view of the camera's object alone, whatever the override says.
    Matrix4 OwnViewMatrix() const;
    /// World to screen points, as drawn. Their z is the distance in front of the camera.
    Matrix4 WorldToScreenMatrix() const { return WorldToScreenMatrix(ViewMatrix()); }
    Matrix4 WorldToScreenMatrix(const Matrix4& view) const;
    Vector3 WorldToScreenPoint(Vector3 world) const;
    Vector3 ScreenToWorldPoint(Vector3 screen) const;
    Vector3 ScreenToWorldPoint(Vector2 screen) const {
        return ScreenToWorldPoint(Vector3(screen, 0));
    }
    /// The same by the camera's own view: where points lie for the camera at rest, however the
    /// picture is moved.
    Vector3 WorldToOwnScreenPoint(Vector3 world) const;
    Vector3 OwnScreenToWorldPoint(Vector3 screen) const;

    /// The active and enabled cameras.
    static const std::vector<Camera*>& All();

protected:
    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace Kovra::Engine
