#pragma once

#include <memory>
#include <unordered_map>
#include <vector>

#include "engine/core/SceneObject.h"
#include "engine/core/Value.h"

namespace Kovra::Engine {

/// Makes a sleeping copy of a tree of objects, with its inner references redirected.
class ObjectCopier {
public:
    static std::unique_ptr<SceneObject> Copy(SceneObject& original);

private:
    struct Pair {
        Value Copy;
        Value Original;
    };

    void CopyShape(SceneObject& copy, SceneObject& original);

    std::unordered_map<Referable*, Referable*> _copies;
    std::vector<Pair> _records;
};

}  // namespace Kovra::Engine
