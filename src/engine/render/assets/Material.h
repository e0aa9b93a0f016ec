#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "engine/render/GraphicsDevice.h"

namespace Kovra::Engine {

class Shader;

/// How something is drawn: a tint, a blend mode and, optionally, a shader with named values. One
/// without a shader costs no draw call of its own.
class Material {
public:
    /// The name under which a shader gets the picture that is being drawn.
    static constexpr std::string_view MainTexture = "_MainTex";

    Material() = default;
    explicit Material(std::shared_ptr<Engine::Shader> shader) : Shader(std::move(shader)) {}

    std::shared_ptr<Engine::Shader> Shader;
    Engine::Color Color;
    BlendMode Blend = BlendMode::Alpha;

    void Describe(Fields& fields);

    void SetFloat(std::string_view name, float value);
    void SetVector(std::string_view name, Vector4 value);
    void SetColor(std::string_view name, Engine::Color value);
    /// A null texture reads as white.
    void SetTexture(std::string_view name, std::shared_ptr<Texture> texture);

    /// Zero, or null, for a name that was never set.
    float GetFloat(std::string_view name) const;
    Vector4 GetVector(std::string_view name) const;
    Texture* GetTexture(std::string_view name) const;

    /// Hands the named values to the program in use.
    void Apply(GraphicsDevice& device, Texture& white) const;

private:
    template <class T>
    using Named = std::map<std::string, T, std::less<>>;

    Named<float> _floats;
    Named<Vector4> _vectors;
    Named<Engine::Color> _colors;
    Named<std::shared_ptr<Texture>> _textures;
};

}  // namespace Kovra::Engine
