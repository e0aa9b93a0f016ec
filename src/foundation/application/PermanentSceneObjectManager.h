#pragma once

#include <map>
#include <string>
#include <string_view>

#include "engine/core/Ref.h"

namespace Kovra {

/// Makes the objects that live through every scene, and keeps them by ID.
class PermanentSceneObjectManager {
public:
    PermanentSceneObjectManager();

    /// A new object from the template; null, with a log line, when there is none at the path.
    static Ref<SceneObject> LoadPermanentTemplate(std::string_view path);

    void AddObject(const std::string& id, SceneObject* object);
    /// Throws for an unknown ID.
    Ref<SceneObject> GetObject(const std::string& id) const;
    /// Forgets the ID and returns whether it was known. The object itself lives on.
    bool DestoryObject(const std::string& id) { return _objects.erase(id) > 0; }

private:
    std::map<std::string, Ref<SceneObject>> _objects;
};

}  // namespace Kovra
