/*
 * Loads each asset path at most once and keeps the outcome in a list that Find searches by path.
 * The path alone is the key, so asking again with another type returns true and the first entry,
 * while GetData for that other type gives null.
 */
#include "foundation/resources/ResourceManager.h"

#include "engine/core/Fields.h"

namespace Kovra {

void ResourceManager::Describe(Fields& fields) {
    fields("_defaultCacheList", _defaultCacheList);
}

void ResourceManager::Start() {
    for (const Ref<SceneObject>& object : _defaultCacheList) {
        object->SetActive(false);
        KeepAcrossLoads(*object);
    }
}

bool ResourceManager::_LoadAndCache(std::string_view resourcePath, LoadResult& result,
                                    Loader load) {
    // Overwrites the whole result, so a reused one carries nothing over. IsFinishLoad is true even
    // when the load fails.
    result = {.IsFinishLoad = true, .DataInfo = Find(resourcePath)};
    if (result.DataInfo) {
        Log::Debug("ResourceManager::_LoadAndCache({}) is already loaded data", resourcePath);
        return true;
    }
    if (!Resources::Exists(resourcePath)) {
        Log::Warning("ResourceManager::_LoadAndCache({}) is Fails...", resourcePath);
        return false;
    }

    _cache.push_back({std::string(resourcePath), load(resourcePath)});
    result.IsSuccessLoad = true;
    result.DataInfo = &_cache.back();
    Log::Debug("ResourceManager::_LoadAndCache({}) is Success!", resourcePath);
    return true;
}

const CacheDataInfo* ResourceManager::Find(std::string_view path) const {
    for (const CacheDataInfo& entry : _cache) {
        if (entry.Path == path) return &entry;
    }
    return nullptr;
}

}  // namespace Kovra
