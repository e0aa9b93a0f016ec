#pragma once

#include <any>
#include <deque>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Template.h"
#include "engine/services/Resources.h"
#include "foundation/singletons/SingletonComponent.h"

namespace Kovra {

/// One cached asset.
struct CacheDataInfo {
    std::string Path;
    /// A `std::shared_ptr` to the type that it was loaded as.
    std::any Data;
};

struct LoadResult {
    bool IsFinishLoad = false;
    /// True only for the request that did the loading.
    bool IsSuccessLoad = false;
    const CacheDataInfo* DataInfo = nullptr;
};

/// Holds assets and objects for good, so that no scene change unloads them.
class ResourceManager : public SingletonComponent<ResourceManager> {
public:
    void Describe(Fields& fields) override;

    /// Returns whether the asset is in the cache afterwards.
    template <class T = Template>
    bool LoadAndCache(std::string_view resourcePath, LoadResult& result) {
        return _LoadAndCache(resourcePath, result, [](std::string_view path) {
            return std::any(Resources::Load<T>(path));
        });
    }

    template <class T = Template>
    bool LoadAndCache(std::string_view resourcePath) {
        LoadResult result;
        return LoadAndCache<T>(resourcePath, result);
    }

    bool HasData(std::string_view objectPath) const { return Find(objectPath) != nullptr; }

    /// Null unless the path was cached as a `T`.
    template <class T = Template>
    std::shared_ptr<T> GetData(std::string_view objectPath) const {
        const CacheDataInfo* entry = Find(objectPath);
        const auto* asset = entry ? std::any_cast<std::shared_ptr<T>>(&entry->Data) : nullptr;
        return asset ? *asset : nullptr;
    }

protected:
    void Start() override;

private:
    using Loader = std::any (*)(std::string_view path);

    bool _LoadAndCache(std::string_view resourcePath, LoadResult& result, Loader load);
    const CacheDataInfo* Find(std::string_view path) const;

    /// A deque, so that results can point at its entries.
    std::deque<CacheDataInfo> _cache;
    std::vector<Ref<SceneObject>> _defaultCacheList;
};

}  // namespace Kovra
