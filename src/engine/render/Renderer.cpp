/*
 * Every renderer joins one shared list when it is constructed and leaves it when destroyed. The
 * stored iterator makes leaving quick, with no search.
 */
#include "engine/render/Renderer.h"

#include "engine/core/Fields.h"
#include "engine/render/Camera.h"
#include "engine/render/assets/Material.h"

namespace Kovra::Engine {

namespace {

std::list<Renderer*> renderers;

}  // namespace

Renderer::Renderer() : _entry(renderers.insert(renderers.end(), this)) {}

Renderer::~Renderer() {
    renderers.erase(_entry);
}

void Renderer::Describe(Fields& fields) {
    fields("sortingOrder", SortingOrder);
    fields("material", SharedMaterial);
}

Material& Renderer::OwnMaterial() {
    // The two differ once someone has assigned another material to `SharedMaterial`; the copy is
    // then made afresh from that one, dropping changes made to the old copy.
    if (!_ownMaterial || _ownMaterial != SharedMaterial) {
        _ownMaterial = std::make_shared<Material>(SharedMaterial ? *SharedMaterial : Material());
        SharedMaterial = _ownMaterial;
    }
    return *_ownMaterial;
}

bool Renderer::IsSeenBy(const Camera* camera) const {
    return camera && camera->SeesLayer(Object().Layer);
}

const std::list<Renderer*>& Renderer::All() {
    return renderers;
}

}  // namespace Kovra::Engine
