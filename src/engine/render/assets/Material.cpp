/*
 * Keeps named shader values in one map per kind and sends them to the device. The setters share a
 * helper that adds missing names, while the getters share one that leaves the maps alone. `Apply`
 * sends floats, vectors and colours through the same device call, in that order, so a name used
 * for several kinds is sent last as a colour.
 */
#include "engine/render/assets/Material.h"

#include "engine/core/Fields.h"
#include "engine/render/assets/Shader.h"
#include "engine/render/assets/Texture.h"

namespace Kovra::Engine {

namespace {

/// Makes a key only for a new name: values are set every frame.
template <class Map>
auto& Entry(Map& map, std::string_view name) {
    const auto found = map.find(name);
    // The map's transparent comparison lets `find` take the view as it is; only `operator[]` needs
    // a real string.
    return found != map.end() ? found->second : map[std::string(name)];
}

template <class Map>
typename Map::mapped_type ValueOrDefault(const Map& map, std::string_view name) {
    const auto found = map.find(name);
    return found != map.end() ? found->second : typename Map::mapped_type{};
}

}  // namespace

void Material::Describe(Fields& fields) {
    fields("shader", Shader);
    fields("color", Color);
    fields("blend", Blend);
    fields("floats", _floats);
    fields("vectors", _vectors);
    fields("colors", _colors);
    fields("textures", _textures);
}

void Material::SetFloat(std::string_view name, float value) {
    Entry(_floats, name) = value;
}

void Material::SetVector(std::string_view name, Vector4 value) {
    Entry(_vectors, name) = value;
}

void Material::SetColor(std::string_view name, Engine::Color value) {
    Entry(_colors, name) = value;
}

void Material::SetTexture(std::string_view name, std::shared_ptr<Texture> texture) {
    Entry(_textures, name) = std::move(texture);
}

float Material::GetFloat(std::string_view name) const {
    return ValueOrDefault(_floats, name);
}

Vector4 Material::GetVector(std::string_view name) const {
    return ValueOrDefault(_vectors, name);
}

Texture* Material::GetTexture(std::string_view name) const {
    // The map's entry keeps the texture alive, not the returned pointer, so setting the name again
    // may leave that pointer dangling.
    return ValueOrDefault(_textures, name).get();
}

void Material::Apply(GraphicsDevice& device, Texture& white) const {
    // A float fills all four components: 0.5 is sent as (0.5, 0.5, 0.5, 0.5).
    for (const auto& [name, value] : _floats) device.SetVector(name, Vector4(value));
    for (const auto& [name, value] : _vectors) device.SetVector(name, value);
    for (const auto& [name, color] : _colors) {
        device.SetVector(name, {color.r, color.g, color.b, color.a});
    }
    for (const auto& [name, held] : _textures) {
        Texture& texture = held ? *held : white;
        device.SetTexture(name, texture.DeviceId(), texture.Sampling);
    }
}

}  // namespace Kovra::Engine
