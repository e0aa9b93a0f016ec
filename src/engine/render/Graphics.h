#pragma once

#include <deque>
#include <memory>
#include <vector>

#include "engine/core/Service.h"
#include "engine/render/DeviceHandle.h"
#include "engine/render/DrawList.h"
#include "engine/render/assets/Bitmap.h"

namespace Kovra::Engine {

class ImageEffect;
class Renderer;
class Shader;

/// Draws the frame: every camera in order, then the overlay.
class Graphics : public Service<Graphics> {
public:
    explicit Graphics(std::shared_ptr<GraphicsDevice> device);
    ~Graphics();

    static const std::shared_ptr<GraphicsDevice>& Device() { return Get()._device; }

    /// While false, frames are drawn only to be captured. False for a device without pixels.
    bool DrawsEveryFrame;

    /// The host's step of the frame.
    void RunFrame();
    /// Draws the world as it is now.
    void Render();
    /// Of the last `Render`.
    int DrawCallCount() const { return _drawCallCount; }

    /// So that the texture holds up a frame while its scene is still covered, not in mid-play.
    void UploadWhenDecoded(std::weak_ptr<Texture> texture);

    /// The screen, or a part of it, as it would be drawn now; opaque, and black without pixels.
    static Bitmap CaptureScreen();
    static Bitmap CaptureScreen(PixelRect area);
    static Bitmap ReadPixels(RenderTexture& texture);

    /// Stretches `source`, as "_MainTex", over all of `destination`. That replaces what was there
    /// unless the pass names a blend mode. Only `part` of it, in fractions, is drawn.
    static void Blit(Texture& source, RenderTexture& destination,
                     const Material* material = nullptr, int pass = 0, Rect part = {0, 0, 1, 1});
    /// A texture with undefined content, which returns to a pool when it is let go of.
    static std::shared_ptr<RenderTexture> Temporary(int width, int height);
    /// Frees the pooled textures that nobody holds, which those of a scene that has gone are.
    static void EmptyPool();

    /// A thin line in the world, over all else that cameras of layer 0 show, for `duration`
    /// seconds or else one frame. Seen only while `ShowsDebugLines` is set.
    static void DrawDebugLine(Vector3 from, Vector3 to, Color color = {}, float duration = 0);
    /// Starts true when the environment has KOVRA_DEBUG_LINES.
    bool ShowsDebugLines;

private:
    struct SortedRenderer {
        Renderer* Target;
        Matrix4 LocalToWorld;
        float Depth;
    };

    struct DebugLine {
        Vector3 From;
        Vector3 To;
        Color Tint;
        double EndTime;
    };

    struct PooledTexture {
        std::shared_ptr<RenderTexture> Texture;
        int IdleFrames = 0;
    };

    enum class RehearsalSource { Picture, Atlas, Glyphs };

    /// One way of drawing with a pass.
    struct Rehearsal {
        std::shared_ptr<Shader> Program;
        int Pass;
        BlendMode Blend;
        bool IsOnScreen;
        RehearsalSource Source;
        Engine::Sampling Sampling;
    };

    void UploadNewTextures();
    void QueueRehearsals(const std::shared_ptr<Shader>& shader, bool isBuiltIn);
    void RehearseSome();
    void Rehearse(const Rehearsal& rehearsal);
    void SortRenderers();
    void RenderCamera(Camera& camera);
    void RenderWithEffects(Camera& camera, PixelRect area);
    /// Draws what the camera, or the overlay, shows on the current target.
    void DrawView(const Camera* camera, const Matrix4& worldToPixels, PixelRect area);
    void AddDebugLines(const Matrix4& worldToPixels);
    void DrawImage(DrawState state, PixelRect area, Rect part = {0, 0, 1, 1});
    /// Null is the screen. Returns all of the target.
    PixelRect SetTarget(RenderTexture* target);
    void Submit(const Batcher& batcher);
    bool UseState(const DrawState& state);
    Bitmap Read(RenderTexture* target, PixelRect area);

    std::shared_ptr<GraphicsDevice> _device;
    std::unique_ptr<Texture> _white;
    std::unique_ptr<Shader> _builtIn;
    DrawList _list;
    Batcher _image;
    std::vector<std::uint32_t> _indices;
    std::vector<Camera*> _cameras;
    std::vector<ImageEffect*> _effects;
    std::vector<SortedRenderer> _renderers;
    std::vector<DebugLine> _debugLines;
    std::vector<PooledTexture> _pool;
    std::vector<std::weak_ptr<Texture>> _newTextures;
    std::deque<Rehearsal> _rehearsals;
    std::unique_ptr<RenderTexture> _rehearsalTarget;
    std::unique_ptr<Texture> _rehearsalPicture;
    std::unique_ptr<Texture> _rehearsalAtlas;
    DeviceHandle _rehearsalGlyphs;
    int _drawCallCount = 0;
};

}  // namespace Kovra::Engine
