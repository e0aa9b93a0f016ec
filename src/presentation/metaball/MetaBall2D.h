#pragma once

#include <array>
#include <memory>
#include <optional>

#include "engine/render/ImageEffect.h"
#include "engine/render/assets/Shader.h"

namespace Kovra {

class HoleSeedRenderer;

/// Turns the blurred seeds in the pool's `MetaballSeed` into blobs that run together, fills them
/// from `MetaballColor`, gives them a rim and blends them over its camera's image.
class MetaBall2D : public ImageEffect {
public:
    /// Each value is the number of its shader pass.
    enum class OverlayBlendMode {
        Additive = 2,
        ScreenBlend,
        Overlay,
        AlphaBlend,
        Mul,
        VividLight,
        Standard,
    };

    void Describe(Fields& fields) override;
    void OnRenderImage(RenderTexture& source, RenderTexture& destination) override;

    const std::shared_ptr<Engine::Material>& Material() const { return _material; }
    /// Takes the scene's tuning for the board in play, if it has one.
    void OverrideMetaBallParams();

protected:
    void Awake() override;
    void Update() override;
    void OnDestroy() override;

private:
    void SetShaderValues() const;
    /// Where there can be blobs, in fractions of the image.
    Rect OccupiedPart() const;

    std::shared_ptr<Shader> _shader;
    std::shared_ptr<Engine::Material> _material;
    float _drawColorscale = 0.1f;
    OverlayBlendMode _blendMode = OverlayBlendMode::Overlay;
    float _sensitive = 3;
    float _length = 0;
    float _intensity = 1;
    Color _edgeColor{0, 0, 0, 1};
    bool _isMargeEdgeColor = false;
    /// Optional. Knowing where the seeds lie saves the passes most of their pixels.
    Ref<HoleSeedRenderer> _seedRenderer;
    /// Seeds, colours, blobs and rims; reserved at the first update.
    std::optional<std::array<std::shared_ptr<RenderTexture>, 4>> workRenderTextures;
};

/// Blurs the image of the camera that draws the seeds, so that neighbours reach each other.
class MetaBallSeedBlur : public ImageEffect {
public:
    /// The blur works on an image that is halved this many times.
    int downsample = 1;
    float blurSize = 3;
    int blurIterations = 2;
    std::shared_ptr<Shader> blurShader;

    void Describe(Fields& fields) override;
    void OnRenderImage(RenderTexture& source, RenderTexture& destination) override;

    /// Takes the scene's tuning for the board in play, if it has one.
    void OverrideMetaBallSeedBlur();
    /// Makes the material if need be. Without a shader that compiles, the effect switches itself
    /// off.
    bool CheckResources();

protected:
    void Update() override { OverrideMetaBallSeedBlur(); }
    void OnDisable() override { blurMaterial = nullptr; }

private:
    std::shared_ptr<Material> blurMaterial;
};

}  // namespace Kovra
