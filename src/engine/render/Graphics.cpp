/*
 * Each frame first draws a few shader rehearsals, then renders, then ages what is kept between
 * frames. Rendering sorts the renderers once, and every camera goes through that same list,
 * followed by the overlay, which is a view with a null camera. A view gathers shapes in a draw
 * list whose batches are uploaded together and drawn one by one; image effects go between a
 * camera's view and its target. The device remembers its target, so each path sets that before it
 * clears, draws or reads. Lists and index buffers are members reused from view to view, so a view
 * must be submitted before the next begins.
 */
#include "engine/render/Graphics.h"

#include <chrono>
#include <cstdlib>
#include <tuple>

#include <glm/ext/matrix_transform.hpp>

#include "engine/core/Time.h"
#include "engine/render/Camera.h"
#include "engine/render/ImageEffect.h"
#include "engine/render/Renderer.h"
#include "engine/render/assets/Material.h"
#include "engine/render/assets/RenderTexture.h"
#include "engine/render/assets/Shader.h"
#include "engine/render/renderers/Ribbon.h"
#include "engine/services/Resources.h"
#include "engine/services/Screen.h"

namespace Kovra::Engine {

namespace {

// These values are pass indices into `BuiltInSource`, so their order must match that of its
// `#pass` sections.
enum BuiltInPass { PicturePass, TextPass, PlainPass, UntintedPass };

// In the text pass `extra.x` scales the sample, and y and z are the thresholds whose coverages are
// subtracted. A sample of 0.5 with extra (8, 3.5, 9) gives 0.5 - 0, so half the tint.
constexpr std::string_view BuiltInSource = R"(
precision highp sampler2D;
#pass
void main() { result = texture(_MainTex, uv) * tint; }
#pass
void main() {
    vec2 coverage = clamp(texture(_MainTex, uv).r * extra.x - extra.yz, 0.0, 1.0);
    result = tint * (coverage.x - coverage.y);
}
#pass
void main() { result = tint; }
#pass
void main() { result = texture(_MainTex, uv); }
)";

constexpr Color Transparent{0, 0, 0, 0};
/// What preparing shaders may add to a frame: on a warm shader cache that is several draws, on a
/// cold one a single draw.
constexpr std::chrono::milliseconds RehearsalTime(4);
constexpr int RehearsalPixels = 4;
// Counted in calls of `RunFrame`, not in seconds.
constexpr int PoolPatienceFrames = 120;
constexpr float DebugLinePixels = 2;

// Text is tested first, so it gets its own pass whatever its texture. The untinted pass ignores
// vertex colours, so it suits only shapes whose tint is white.
BuiltInPass PassFor(const DrawState& state) {
    if (state.IsText) return TextPass;
    if (!state.Texture) return PlainPass;
    return state.IsUntinted ? UntintedPass : PicturePass;
}

// Alpha itself stays as it is: (1, 0.5, 0, 0.5) becomes (0.5, 0.25, 0, 0.5).
Color Premultiplied(Color color) {
    return color * Color{color.a, color.a, color.a, 1};
}

/// Runs a component's part in drawing as its other hooks are run: the frame goes on.
template <class Action>
bool Guarded(const Component& component, Action action) {
    // The result lets callers clean up after a failure: `DrawView` drops leftover clips and
    // `RenderWithEffects` keeps the previous image.
    try {
        action();
        return true;
    } catch (const std::exception& error) {
        Log::Error("{}: {}", component.Object().Path(), error.what());
        return false;
    }
}

}  // namespace

// Members are initialized in the order of their declaration, so `device` is asked for `HasPixels`
// before it is moved from. `DrawsEveryFrame` must stay declared ahead of `_device`.
Graphics::Graphics(std::shared_ptr<GraphicsDevice> device)
    : DrawsEveryFrame(device->HasPixels()),
      ShowsDebugLines(std::getenv("KOVRA_DEBUG_LINES") != nullptr),
      _device(std::move(device)),
      _white(std::make_unique<Texture>(Bitmap::Filled(1, 1, {}))),
      _builtIn(std::make_unique<Shader>("built in", BuiltInSource)) {
    if (!_device->HasPixels()) return;
    // This shared pointer has no owner behind it, so dropping the rehearsals doesn't delete the
    // shader, which `_builtIn` alone owns.
    QueueRehearsals(std::shared_ptr<Shader>(std::shared_ptr<void>(), _builtIn.get()), true);
    if (!Service<Resources>::Exists()) return;
    for (const std::string& path : Resources::List("Shader")) {
        if (Resources::FilePath(path).extension() != ".glsl") continue;
        // A shader that fails to load is logged, and the others are still queued.
        try {
            QueueRehearsals(Resources::Load<Shader>(path), false);
        } catch (const Error& error) {
            Log::Error("{}", error.what());
        }
    }
}

// Defined here because the header only declares `Shader`, and a `unique_ptr` needs the complete
// type to delete it.
Graphics::~Graphics() = default;

void Graphics::RunFrame() {
    if (!_rehearsals.empty()) RehearseSome();
    if (DrawsEveryFrame) Render();
    // This must follow `Render`: a line of duration 0 ends at the very time it was added, so any
    // earlier it would go before it was seen.
    std::erase_if(_debugLines, [](const DebugLine& line) { return line.EndTime <= Time::Now(); });
    // Textures in use age too. One held for more than 120 frames leaves the pool, but its holder
    // keeps it alive.
    for (PooledTexture& pooled : _pool) ++pooled.IdleFrames;
    std::erase_if(_pool, [](const auto& pooled) { return pooled.IdleFrames > PoolPatienceFrames; });
}

void Graphics::Render() {
    UploadNewTextures();
    _drawCallCount = 0;
    SortRenderers();
    _cameras = Camera::All();
    // Cameras of a higher order draw later and so on top. Creation order settles ties, as the sort
    // isn't stable and equal cameras could otherwise swap.
    std::ranges::sort(_cameras, {}, [](const Camera* camera) {
        return std::pair(camera->Order, camera->CreationOrder());
    });

    // Covers whatever part of the screen no camera clears.
    _device->Clear(SetTarget(nullptr), {0, 0, 0, 1});
    for (Camera* camera : _cameras) Guarded(*camera, [&] { RenderCamera(*camera); });
    // The overlay has no component to blame in the log, hence its own handler instead of
    // `Guarded`. The identity matrix makes its world units pixels, and the screen is set again
    // because a camera may have left its texture as the target.
    try {
        DrawView(nullptr, Matrix4(1), SetTarget(nullptr));
    } catch (const std::exception& error) {
        Log::Error("The overlay: {}", error.what());
    }
}

Bitmap Graphics::CaptureScreen() {
    return CaptureScreen({0, 0, Screen::Width(), Screen::Height()});
}

// Renders afresh, so the picture shows the world at the time of the call and not the last frame.
Bitmap Graphics::CaptureScreen(PixelRect area) {
    if (Device()->HasPixels()) Get().Render();
    return Get().Read(nullptr, area);
}

// Nothing is rendered here: the result is what the texture already holds, with its alpha.
Bitmap Graphics::ReadPixels(RenderTexture& texture) {
    return Get().Read(&texture, {0, 0, texture.Width(), texture.Height()});
}

void Graphics::Blit(Texture& source, RenderTexture& destination, const Material* material, int pass,
                    Rect part) {
    DrawState state{.Texture = &source, .Blend = BlendMode::Replace};
    // A material without a shader counts as none, and `pass` is then ignored: the source is
    // copied.
    if (material && material->Shader) {
        state.Material = material;
        state.Pass = pass;
        state.Blend = material->Shader->Blend(pass).value_or(state.Blend);
    }
    Get().DrawImage(state, Get().SetTarget(&destination), part);
}

// Sizes must match exactly, and sides below 1 become 1. A use count of 1 means that only the pool
// holds the texture; the returned copy raises it, so the next call can't hand out the same one.
std::shared_ptr<RenderTexture> Graphics::Temporary(int width, int height) {
    const Vector2 size(std::max(width, 1), std::max(height, 1));
    std::vector<PooledTexture>& pool = Get()._pool;
    for (PooledTexture& pooled : pool) {
        if (pooled.Texture.use_count() > 1 || pooled.Texture->Size() != size) continue;
        pooled.IdleFrames = 0;
        // The last holder may have changed the sampling.
        pooled.Texture->Sampling = {};
        return pooled.Texture;
    }
    pool.push_back({std::make_shared<RenderTexture>(width, height)});
    return pool.back().Texture;
}

// Textures still held stay listed, and can be reused once they are let go of.
void Graphics::EmptyPool() {
    std::erase_if(Get()._pool, [](const auto& pooled) { return pooled.Texture.use_count() == 1; });
}

void Graphics::DrawDebugLine(Vector3 from, Vector3 to, Color color, float duration) {
    // Checked when the line is added, so turning the lines on later doesn't bring back earlier
    // ones.
    if (Get().ShowsDebugLines)
        Get()._debugLines.push_back({from, to, color, Time::Now() + duration});
}

void Graphics::UploadWhenDecoded(std::weak_ptr<Texture> texture) {
    _newTextures.push_back(std::move(texture));
}

void Graphics::UploadNewTextures() {
    // The predicate does the work. It keeps textures that are still decoding and calls `DeviceId`
    // on ready ones just for its effect. Those, the expired and the failed then leave the list, so
    // a failure is logged here once.
    std::erase_if(_newTextures, [](const std::weak_ptr<Texture>& loaded) {
        const auto texture = loaded.lock();
        if (texture && texture->IsDecoding()) return false;
        try {
            if (texture) texture->DeviceId();
        } catch (const Error& error) {
            Log::Error("{}", error.what());
        }
        return true;
    });
}

/// As frames draw with it. A shader of the content comes with a material: copied into a texture in
/// its pass's blend mode or else replacing, or drawn on in its pass's mode or else blending by
/// alpha. The built-in passes blend by alpha, onto the screen or into a texture, and read pictures,
/// atlases or glyph pages. Only the untinted pass copies; it alone reads pictures drawn one to
/// one, which are sampled unfiltered, and those are the size of the screen.
void Graphics::QueueRehearsals(const std::shared_ptr<Shader>& shader, bool isBuiltIn) {
    using enum RehearsalSource;
    const auto add = [&](int pass, BlendMode blend, bool isOnScreen, RehearsalSource source,
                         bool isSmooth = true) {
        _rehearsals.push_back({shader, pass, blend, isOnScreen, source, {.IsSmooth = isSmooth}});
    };
    // A content pass that names no blend mode is queued twice: replacing into a texture, and
    // blending by alpha on the screen. The four built-in passes make 22 entries: 2 for text, 12
    // for untinted and 4 for each of the others.
    for (int pass = 0; pass < shader->PassCount(); ++pass) {
        const std::optional<BlendMode> own = shader->Blend(pass);
        if (!isBuiltIn) {
            add(pass, own.value_or(BlendMode::Replace), false, Picture);
            add(pass, own.value_or(BlendMode::Alpha), true, Picture);
            continue;
        }
        for (const bool isOnScreen : {true, false}) {
            switch (pass) {
                case TextPass:
                    add(pass, BlendMode::Alpha, isOnScreen, Glyphs);
                    break;
                case UntintedPass:
                    for (const BlendMode blend : {BlendMode::Alpha, BlendMode::Replace}) {
                        add(pass, blend, isOnScreen, Picture);
                        add(pass, blend, isOnScreen, Atlas);
                        add(pass, blend, isOnScreen, Picture, false);
                    }
                    break;
                default:
                    add(pass, BlendMode::Alpha, isOnScreen, Picture);
                    add(pass, BlendMode::Alpha, isOnScreen, Atlas);
            }
        }
    }
}

void Graphics::RehearseSome() {
    using Clock = std::chrono::steady_clock;
    const Clock::time_point start = Clock::now();
    // At least one rehearsal runs however slow it is, so the queue always shrinks. The time is
    // checked only between rehearsals, so the last may overrun it. The queue must not be empty on
    // entry.
    do {
        Rehearse(_rehearsals.front());
        _rehearsals.pop_front();
    } while (!_rehearsals.empty() && Clock::now() - start < RehearsalTime);
}

/// A quad in a corner: of a small texture, or of the screen, which the next frame clears.
void Graphics::Rehearse(const Rehearsal& rehearsal) {
    constexpr std::array<std::uint32_t, 6> Indices{0, 1, 2, 2, 1, 3};
    const auto program = rehearsal.Program->Program(rehearsal.Pass);
    if (!program) return;
    if (!_rehearsalTarget) {
        // The driver's code depends on which sides of a texture are powers of two. Those of the
        // screen and of pictures are not; atlases are a power of two wide, glyph pages square.
        _rehearsalTarget = std::make_unique<RenderTexture>(RehearsalPixels, RehearsalPixels);
        // No side of 3 by 3 is a power of two, while 4 by 3 has only its width as one.
        _rehearsalPicture = std::make_unique<Texture>(Bitmap::Filled(3, 3, {}));
        _rehearsalAtlas = std::make_unique<Texture>(Bitmap::Filled(4, 3, {}));
        const std::array<std::uint8_t, 1> glyph{};
        _rehearsalGlyphs.Reset(_device, _device->CreateTexture(1, 1, PixelFormat::Red, glyph));
    }
    using enum RehearsalSource;
    const GraphicsDevice::Id texture = rehearsal.Source == Glyphs  ? _rehearsalGlyphs.Id()
                                       : rehearsal.Source == Atlas ? _rehearsalAtlas->DeviceId()
                                                                   : _rehearsalPicture->DeviceId();

    SetTarget(rehearsal.IsOnScreen ? nullptr : _rehearsalTarget.get());
    _device->UseProgram(*program, rehearsal.Blend);
    // Every sampler gets the same texture, since no material is at hand to fill them.
    for (const std::string& sampler : rehearsal.Program->Samplers()) {
        _device->SetTexture(sampler, texture, rehearsal.Sampling);
    }
    std::array<DeviceVertex, 4> quad;
    for (int i = 0; i < 4; ++i) {
        // Gives (0, 0), (1, 0), (0, 1) and (1, 1), so the two triangles share the edge from 1 to
        // 2.
        const Vector2 corner(i % 2, i / 2);
        quad[i] = {corner * float(RehearsalPixels), corner, {255, 255, 255, 255}};
    }
    _device->SetGeometry(quad, Indices);
    _device->DrawTriangles(0, Indices.size(), {0, 0, RehearsalPixels, RehearsalPixels});
}

void Graphics::SortRenderers() {
    _renderers.clear();
    for (Renderer* renderer : Renderer::All()) {
        if (!renderer->IsActiveAndEnabled()) continue;
        const Matrix4 localToWorld = renderer->Object().WorldMatrix();
        const float depth = localToWorld[3].z;
        // NaN compares false with everything, which would break the ordering that the sort relies
        // on.
        _renderers.push_back({renderer, localToWorld, std::isnan(depth) ? 0 : depth});
    }
    // Within a sorting order the greater z is drawn first: z 5 goes before z 2 and ends up behind
    // it. Creation order keeps ties steady from frame to frame.
    std::ranges::sort(_renderers, {}, [](const SortedRenderer& entry) {
        return std::tuple(entry.Target->SortingOrder, -entry.Depth, entry.Target->CreationOrder());
    });
}

void Graphics::RenderCamera(Camera& camera) {
    if (camera.DepthTarget && !camera.TargetTexture) return;
    // `SetTarget` both selects the target and returns its bounds, so a camera reaching past an
    // edge is cut to what exists.
    const PixelRect area =
        PixelRect::Nearest(camera.PixelArea()).Intersection(SetTarget(camera.TargetTexture.get()));
    if (area.IsEmpty()) return;

    _effects.clear();
    for (const auto& component : camera.Object().Components()) {
        auto* effect = dynamic_cast<ImageEffect*>(component.get());
        if (effect && effect->IsActiveAndEnabled()) _effects.push_back(effect);
    }
    if (!_effects.empty()) return RenderWithEffects(camera, area);
    // Only the camera's own area is cleared, so views beside it survive. A camera that doesn't
    // clear draws over what is there.
    if (camera.Clears) _device->Clear(area, Premultiplied(camera.Background));
    DrawView(&camera, camera.WorldToScreenMatrix(), area);
}

void Graphics::RenderWithEffects(Camera& camera, PixelRect area) {
    std::shared_ptr<RenderTexture> image = Temporary(area.width, area.height);
    const PixelRect whole = SetTarget(image.get());
    // A camera that doesn't clear starts from nothing, so that the final blend lets what lies
    // behind show through.
    _device->Clear(whole, camera.Clears ? Premultiplied(camera.Background) : Transparent);
    // The image holds just the area. For one at (100, 50), target pixel (100, 50) becomes (0, 0)
    // of the image.
    const Matrix4 toCorner = glm::translate(Matrix4(1), Vector3(-area.x, -area.y, 0));
    DrawView(&camera, toCorner * camera.WorldToScreenMatrix(), whole);

    // The last effect draws straight into a texture that it fills, which saves a copy.
    const std::shared_ptr<RenderTexture>& target = camera.TargetTexture;
    // The area lies within the target, so equal sizes mean that it covers all of it.
    const bool fillsTarget = target && camera.Clears && target->Size() == image->Size();
    for (ImageEffect* effect : _effects) {
        const bool isDirect = fillsTarget && effect == _effects.back();
        const auto next = isDirect ? target : Temporary(area.width, area.height);
        // A failed effect is skipped, and the next one reads the last good image. Assigning
        // `image` releases the old one to the pool, so a chain can alternate between two textures.
        if (Guarded(*effect, [&] { effect->OnRenderImage(*image, *next); })) image = next;
    }
    // True only if the last effect drew directly and succeeded. `image` is never null, so the
    // screen doesn't match.
    if (image == target) return;
    // The effects have drawn into other textures since, so the target must be set again.
    SetTarget(target.get());
    DrawImage(
        {.Texture = image.get(), .Blend = camera.Clears ? BlendMode::Replace : BlendMode::Alpha},
        area);
}

void Graphics::DrawView(const Camera* camera, const Matrix4& worldToPixels, PixelRect area) {
    _list.Begin(worldToPixels, area);
    for (const SortedRenderer& entry : _renderers) {
        if (!entry.Target->IsSeenBy(camera)) continue;
        _list.SetTransform(entry.LocalToWorld);
        // A renderer that throws between pushing and popping a clip would otherwise confine those
        // after it. Shapes it added before failing are not removed.
        if (!Guarded(*entry.Target, [&] { entry.Target->Draw(_list); })) _list.PopAllClips();
    }
    if (camera && camera->SeesLayer(0) && !_debugLines.empty()) AddDebugLines(worldToPixels);
    Submit(_list.Batches());
}

void Graphics::AddDebugLines(const Matrix4& worldToPixels) {
    // The length of the matrix's x axis is the pixels per world unit. At 50 pixels a unit the
    // width is 2 / 50 = 0.04 units.
    const float width = DebugLinePixels / glm::length(Vector2(worldToPixels[0]));
    _list.SetTransform(Matrix4(1));
    Ribbon ribbon;
    for (const DebugLine& line : _debugLines) {
        ribbon.Clear();
        ribbon.Add(line.From, width, line.Tint);
        ribbon.Add(line.To, width, line.Tint);
        ribbon.Draw(_list, false, nullptr, {});
    }
}

void Graphics::DrawImage(DrawState state, PixelRect area, Rect part) {
    std::array<DeviceVertex, 4> quad;
    for (int i = 0; i < 4; ++i) {
        // The position follows from `uv`, so a part lands in its own place instead of being
        // stretched over the area. With part {0.5, 0, 0.5, 1} and an area 200 wide, only x from
        // 100 to 200 is drawn. Clamping keeps it inside both image and area.
        const Vector2 uv = glm::clamp(part.Min() + Vector2(i % 2, i / 2) * part.Size(), 0.f, 1.f);
        quad[i] = {area.ToRect().Min() + uv * area.ToRect().Size(), uv, {255, 255, 255, 255}};
    }
    state.Clip = area;
    state.IsUntinted = true;
    // A part doesn't change the scale, so comparing whole sizes is enough. Without a material the
    // state must have a texture.
    state.IsOneToOne = !state.Material && state.Texture->Size() == area.ToRect().Size();
    _image.Begin(area);
    _image.Add(state, quad, QuadIndices);
    Submit(_image);
}

PixelRect Graphics::SetTarget(RenderTexture* target) {
    const glm::ivec2 size = target ? target->Size() : Screen::Size();
    _device->SetTarget(target ? target->DeviceId() : 0, size.x, size.y);
    return {0, 0, size.x, size.y};
}

void Graphics::Submit(const Batcher& batcher) {
    // All batches share one upload, with their indices end to end. Batches of 6 and 12 indices are
    // drawn from 0 and from 6.
    _indices.clear();
    for (const Batcher::Batch& batch : batcher.Batches()) {
        _indices.insert(_indices.end(), batch.Indices.begin(), batch.Indices.end());
    }
    if (_indices.empty()) return;
    _device->SetGeometry(batcher.Vertices(), _indices);
    int first = 0;
    for (const Batcher::Batch& batch : batcher.Batches()) {
        const auto count = static_cast<int>(batch.Indices.size());
        if (UseState(batch.State)) {
            _device->DrawTriangles(first, count, batch.State.Clip);
            ++_drawCallCount;
        }
        // Advances past a skipped batch too, or later ones would draw the wrong triangles.
        first += count;
    }
}

// A material in the state must have a shader. False means there is no program, and `Submit` then
// leaves the batch out.
bool Graphics::UseState(const DrawState& state) {
    const auto program = state.Material ? state.Material->Shader->Program(state.Pass)
                                        : _builtIn->Program(PassFor(state));
    if (!program) return false;
    // Comes before the values below, since the device sets them on the program in use.
    _device->UseProgram(*program, state.Blend);
    Texture& texture = state.Texture ? *state.Texture : *_white;
    if (state.Material) {
        state.Material->Apply(*_device, *_white);
        _device->SetVector("_TexelSize", Vector4(1.0f / texture.Size(), 0, 0));
        _device->SetVector("_Time", Vector4(static_cast<float>(Time::Now())));
    }
    const Sampling sampling{texture.Sampling.IsSmooth && !state.IsOneToOne,
                            texture.Sampling.Repeats};
    // Set after `Apply`, so that the state's texture is the one bound to this name.
    _device->SetTexture(Material::MainTexture, texture.DeviceId(), sampling);
    return true;
}

Bitmap Graphics::Read(RenderTexture* target, PixelRect area) {
    if (area.IsEmpty()) throw Error("Can't capture {} x {} pixels", area.width, area.height);
    // Starting from `std::size_t` keeps the product from overflowing an int on large areas.
    std::vector<std::uint8_t> pixels(std::size_t{4} * area.width * area.height);
    SetTarget(target);
    _device->ReadPixels(area, pixels);
    if (!target) {
        // Blending can leave any alpha on the screen, so every fourth byte is made opaque.
        for (std::size_t alpha = 3; alpha < pixels.size(); alpha += 4) pixels[alpha] = 255;
    }
    return Bitmap::FromDevicePixels(area.width, area.height, std::move(pixels));
}

}  // namespace Kovra::Engine
