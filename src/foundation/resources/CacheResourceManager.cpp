/*
 * Fills a pool from a template at Start and finds free objects in it. A lookup never creates one,
 * so a caller that gets null has to call CreateResource to grow the pool.
 */
#include "foundation/resources/CacheResourceManager.h"

#include "engine/core/Fields.h"
#include "engine/core/Template.h"

namespace Kovra {

void CacheResourceManager::Describe(Fields& fields) {
    fields("_source", _source);
    fields("_parent", _parent);
    fields("_defaultSize", _defaultSize);
}

void CacheResourceManager::Start() {
    for (int i = 0; i < _defaultSize; ++i) CreateResource();
}

Ref<CacheResourceBase> CacheResourceManager::CreateResource() {
    if (!_source) return nullptr;
    const Ref<SceneObject> object = Instantiate(_source, _parent);
    const auto resource = object->GetComponent<CacheResourceBase>();
    if (!resource) {
        // An object without the component cannot be pooled, and would stay in the scene if it were
        // not destroyed.
        Destroy(object);
        return nullptr;
    }
    object->SetActive(false);
    return _pool.emplace_back(resource);
}

Ref<CacheResourceBase> CacheResourceManager::GetCacheResource() const {
    for (const Ref<CacheResourceBase>& resource : _pool) {
        // Nothing is reserved here: until the object is put to use, as by Play, a further call
        // returns the same one.
        if (resource && resource->CanPlay()) return resource;
    }
    return nullptr;
}

bool CacheResourceManager::TryGetCacheResource(Ref<CacheResourceBase>& resource) const {
    resource = GetCacheResource();
    return resource != nullptr;
}

}  // namespace Kovra
