/*
 * Two image effects that work in sequence on metaballs. MetaBallSeedBlur shrinks its camera's
 * image and blurs it in alternating vertical and horizontal passes. MetaBall2D reads seeds and
 * colours from pooled textures, makes blobs, then rims from the blobs, and blends the result over
 * its own camera's image. Both take their tuning from MetaBallParamterManager on each update, and
 * both pass the image through unchanged while they lack what they need.
 */
#include "presentation/metaball/MetaBall2D.h"

#include "engine/core/Fields.h"
#include "engine/render/Camera.h"
#include "engine/render/Graphics.h"
#include "engine/render/assets/Material.h"
#include "foundation/application/Main.h"
#include "foundation/resources/RenderTexturePool.h"
#include "presentation/camera/RenderTargetCamera.h"
#include "presentation/metaball/HoleSeedRenderer.h"
#include "presentation/metaball/MetaBallParamterManager.h"

namespace Kovra {

namespace {

// These are shader pass numbers, so their order must match the shader's. The blend passes follow
// from 2, where OverlayBlendMode starts.
enum MetaBallPass { SeedPass, EdgePass };
enum BlurPass { DownsamplePass, VerticalPass, HorizontalPass, BlurPassCount };

bool CanBlur(Shader& shader) {
    // The count comes first, so that no program is asked for beyond the shader's last pass.
    if (shader.PassCount() < BlurPassCount) return false;
    return shader.Program(DownsamplePass) && shader.Program(VerticalPass) &&
           shader.Program(HorizontalPass);
}

/// The later passes read the enlarged seeds a little beside their own pixel.
Rect WithMargin(Rect part, const Texture& seeds) {
    const Vector2 texel = 1.0f / seeds.Size();
    return Rect::FromCorners(part.Min() - texel, part.Max() + texel);
}

}  // namespace

void MetaBall2D::Describe(Fields& fields) {
    fields("_shader", _shader);
    fields("_drawColorscale", _drawColorscale);
    fields("_blendMode", _blendMode);
    fields("_sensitive", _sensitive);
    fields("_length", _length);
    fields("_intensity", _intensity);
    fields("_edgeColor", _edgeColor);
    fields("_isMargeEdgeColor", _isMargeEdgeColor);
    fields("_seedRenderer", _seedRenderer);
}

void MetaBall2D::Awake() {
    _material = std::make_shared<Engine::Material>(_shader);
}

void MetaBall2D::Update() {
    using enum AppDefine::RenderTextureType;
    // Comes before the early return, so a change of board still brings its tuning once the
    // textures are reserved.
    OverrideMetaBallParams();
    if (workRenderTextures) return;
    // OnRenderImage unpacks these by position as seeds, colours, blobs and rims; keep both orders
    // the same.
    workRenderTextures = {ReservePoolTexture(MetaballSeed), ReservePoolTexture(MetaballColor),
                          ReservePoolTexture(WorkColor0), ReservePoolTexture(WorkColor1)};
}

void MetaBall2D::OnDestroy() {
    const Main* main = Main::Instance();
    // There is nothing to give back if no update ever ran, and nobody to give it to if the
    // application or its pool has gone first.
    if (!workRenderTextures || !main || !main->RenderTexturePool) return;
    for (const auto& texture : *workRenderTextures) main->RenderTexturePool->Release(texture);
}

void MetaBall2D::OverrideMetaBallParams() {
    const auto* tuning = MetaBallParamterManager::Current();
    // Without tuning, the values stay as they were last set.
    if (!tuning) return;
    _drawColorscale = tuning->DrawColorscale;
    _sensitive = tuning->Sensitive;
    _length = tuning->Length;
    _intensity = tuning->Intensity;
}

void MetaBall2D::OnRenderImage(RenderTexture& source, RenderTexture& destination) {
    // The last pass writes only the occupied part, so the rest of the destination must already
    // hold the source. This copy is also the whole result when there are no blobs.
    Graphics::Blit(source, destination);
    const Rect part = OccupiedPart();
    if (!workRenderTextures || part.width <= 0) return;

    const auto& [seeds, colors, blobs, rims] = *workRenderTextures;
    SetShaderValues();
    _material->SetVector("_MainTexUvOffset", Vector4(1.0f / seeds->Size(), 0, 0));
    _material->SetTexture("_ColorTex", colors);

    // Each step reads what the one before wrote: the rims need finished blobs, and the final blend
    // needs both.
    Graphics::Blit(*seeds, *blobs, _material.get(), SeedPass, WithMargin(part, *seeds));
    Graphics::Blit(*blobs, *rims, _material.get(), EdgePass, part);
    _material->SetTexture("_SeedTex", blobs);
    _material->SetTexture("_EdgeTexture", rims);
    Graphics::Blit(source, destination, _material.get(), static_cast<int>(_blendMode), part);
}

Rect MetaBall2D::OccupiedPart() const {
    // Without a seed renderer the blobs could be anywhere, so the passes cover the whole image.
    if (!_seedRenderer) return {0, 0, 1, 1};
    const Camera& camera = *GetComponent<Camera>();
    const Rect image = camera.PixelArea();
    const auto place = [&](Vector2 world) {
        // Turns screen pixels into fractions of the camera's own area: x = 480 in an area that
        // starts at 0 and is 1920 wide gives 0.25.
        return (Vector2(camera.WorldToScreenPoint({world, 0})) - image.Min()) / image.Size();
    };
    // Empty bounds put both corners on the same point, so the width is 0 and OnRenderImage stops
    // after its copy.
    const Rect bounds = _seedRenderer->Bounds();
    return Rect::FromCorners(place(bounds.Min()), place(bounds.Max()));
}

void MetaBall2D::SetShaderValues() const {
    _material->SetColor("_EdgeColor", _edgeColor);
    _material->SetFloat("_DrawColorscale", _drawColorscale);
    _material->SetFloat("_Intensity", _intensity);
    _material->SetFloat("_IsMargeEdgeColor", _isMargeEdgeColor ? 1 : 0);
    _material->SetFloat("_Sensitive", _sensitive);
    _material->SetFloat("_Length", _length);
    _material->SetVector("_EdgeTexOffset", Vector4(0));
}

void MetaBallSeedBlur::Describe(Fields& fields) {
    fields("downsample", downsample);
    fields("blurSize", blurSize);
    fields("blurIterations", blurIterations);
    fields("blurShader", blurShader);
}

void MetaBallSeedBlur::OverrideMetaBallSeedBlur() {
    const auto* tuning = MetaBallParamterManager::Current();
    if (!tuning) return;
    downsample = tuning->BlurDownsample;
    blurSize = tuning->BlurSize;
    blurIterations = tuning->BlurIterations;
}

bool MetaBallSeedBlur::CheckResources() {
    // The material is kept between frames; OnDisable drops it, so it is made anew after the effect
    // is switched on again.
    if (!blurMaterial && blurShader && CanBlur(*blurShader)) {
        blurMaterial = std::make_shared<Material>(blurShader);
    }
    if (!blurMaterial) SetEnabled(false);
    return blurMaterial != nullptr;
}

void MetaBallSeedBlur::OnRenderImage(RenderTexture& source, RenderTexture& destination) {
    // The image still has to reach the destination in the frame in which the effect switches
    // itself off.
    if (!CheckResources()) return Graphics::Blit(source, destination);

    const auto runPass = [&](Texture& from, BlurPass pass, int iteration) {
        // The blur size is halved along with the image, and each iteration reaches one further:
        // size 3 with one halving gives 1.5, then 2.5.
        const float reach = std::ldexp(blurSize, -downsample) + iteration;
        blurMaterial->SetVector("_Parameter", {reach, -reach, 0, 0});
        auto to = Graphics::Temporary(source.Width() >> downsample, source.Height() >> downsample);
        Graphics::Blit(from, *to, blurMaterial.get(), pass);
        return to;
    };
    source.Sampling.IsSmooth = true;
    auto image = runPass(source, DownsamplePass, 0);
    for (int i = 0; i < blurIterations; ++i) {
        // The old image is released only by the assignment, after the pass has read it.
        image = runPass(*image, VerticalPass, i);
        image = runPass(*image, HorizontalPass, i);
    }
    Graphics::Blit(*image, destination);
}

}  // namespace Kovra
