#pragma once

#include <memory>
#include <vector>

#include "foundation/resources/CacheResourceBase.h"

namespace Kovra {

/// A pool of objects made from one template. It grows on demand and never shrinks.
class CacheResourceManager : public Component {
public:
    void Describe(Fields& fields) override;

    /// Adds an inactive object to the pool; null when the template has no `CacheResourceBase`.
    virtual Ref<CacheResourceBase> CreateResource();

    /// The first object that is free; null, or false, when all are in use.
    Ref<CacheResourceBase> GetCacheResource() const;
    bool TryGetCacheResource(Ref<CacheResourceBase>& resource) const;

protected:
    void Start() override;

    std::vector<Ref<CacheResourceBase>> _pool;

private:
    std::shared_ptr<Template> _source;
    Ref<SceneObject> _parent;
    int _defaultSize = 1;
};

}  // namespace Kovra
