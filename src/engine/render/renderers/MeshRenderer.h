#pragma once

#include <memory>
#include <vector>

#include "engine/render/DrawList.h"
#include "engine/render/Renderer.h"
#include "engine/render/assets/Mesh.h"

namespace Kovra::Engine {

/// Holds a mesh and draws it in its material's colour.
class MeshRenderer : public Renderer {
public:
    std::shared_ptr<Engine::Mesh> Mesh;
    /// Multiplies the material's.
    Engine::Color Color;

    void Describe(Fields& fields) override;
    void Draw(DrawList& list) override;

private:
    std::vector<Vertex> _vertices;
};

}  // namespace Kovra::Engine
