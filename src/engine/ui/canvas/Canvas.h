#pragma once

#include <vector>

#include "engine/render/Renderer.h"

namespace Kovra::Engine {

/// Draws the graphics at and below its object, parents before children and siblings in order, and
/// finds those under a touch. A canvas inside another lives in the space of the outermost, but has
/// a sorting order of its own and is free of the masks above it.
class Canvas : public Renderer {
public:
    enum class RenderMode {
        /// Covers the screen, over all cameras. Its world is the screen's pixels.
        Overlay,
        /// Covers the view of `WorldCamera`, sorted among that camera's other renderers; an
        /// overlay for as long as it has no camera.
        Camera,
        /// Lies wherever its object does, at the size of its rectangle.
        World,
    };

    Canvas();
    ~Canvas() override;

    /// Every canvas that exists, live or not.
    static const std::list<Canvas*>& All();

    RenderMode Mode = RenderMode::Overlay;
    Ref<Engine::Camera> WorldCamera;

    void Describe(Fields& fields) override;

    /// The camera through which it is seen and touched; null for an overlay.
    Engine::Camera* EventCamera() const;
    /// Between the world that it lives in and screen pixels.
    Vector2 WorldToScreen(Vector3 world) const;
    Vector3 ScreenToWorld(Vector2 screenPoint) const;
    /// A screen point in the space of an object on a canvas.
    static Vector2 ScreenToLocal(const SceneObject& object, Vector2 screenPoint);

    /// The outermost canvas around it, or itself.
    const Canvas& RootCanvas() const;

    /// Appends the objects that stop a touch at the point, topmost first.
    void Raycast(Vector2 screenPoint, std::vector<Ref<SceneObject>>& hits) const;

    bool IsSeenBy(const Engine::Camera* camera) const override;
    void Draw(DrawList& list) override;

protected:
    void Awake() override { Fit(); }
    void Start() override { Fit(); }
    void Update() override { Fit(); }
    void LateUpdate() override { Fit(); }

private:
    /// Lays an outermost canvas over its screen or camera.
    void Fit();

    std::list<Canvas*>::iterator _canvasEntry;
};

}  // namespace Kovra::Engine
