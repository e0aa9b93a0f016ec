#include "engine/render/renderers/MeshRenderer.h"

#include "engine/core/Fields.h"

namespace Kovra::Engine {

void MeshRenderer::Describe(Fields& fields) {
    Renderer::Describe(fields);
    fields("mesh", Mesh);
    fields("color", Color);
    fields("alpha", Color.a);
}

void MeshRenderer::Draw(DrawList& list) {
    if (!Mesh) return;
    _vertices.clear();
    for (std::size_t i = 0; i < Mesh->Vertices.size(); ++i) {
        _vertices.push_back({Mesh->Vertices[i], i < Mesh->Uvs.size() ? Mesh->Uvs[i] : Vector2(),
                             i < Mesh->Colors.size() ? Mesh->Colors[i] : Engine::Color()});
    }
    list.AddTriangles(_vertices, Mesh->Triangles,
                      {.Tint = Color, .Material = SharedMaterial.get()});
}

}  // namespace Kovra::Engine
