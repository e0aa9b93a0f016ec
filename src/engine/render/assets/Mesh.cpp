/*
 * Lists the mesh's four arrays for `Fields` and empties them together, so that no index outlives
 * its vertices.
 */
#include "engine/render/assets/Mesh.h"

#include "engine/core/Fields.h"

namespace Kovra::Engine {

void Mesh::Describe(Fields& fields) {
    fields("vertices", Vertices);
    fields("triangles", Triangles);
    fields("uvs", Uvs);
    fields("colors", Colors);
}

void Mesh::Clear() {
    Vertices.clear();
    Triangles.clear();
    Uvs.clear();
    Colors.clear();
}

}  // namespace Kovra::Engine
