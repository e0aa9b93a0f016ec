#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "engine/core/Json.h"
#include "engine/core/SceneObject.h"

namespace Kovra::Engine {

/// Builds sleeping objects from packed content. It is strict: what it doesn't know throws an
/// `Error` that names the file, the object and the field.
class ObjectReader {
public:
    static std::vector<std::unique_ptr<SceneObject>> ReadScene(std::string_view path,
                                                               const Json& scene);
    static std::unique_ptr<SceneObject> ReadTemplate(std::string_view path, const Json& object);

private:
    struct Settings {
        Component* Target;
        const Json* Fields;
    };

    static std::vector<std::unique_ptr<SceneObject>> Read(std::string_view path,
                                                          const std::vector<const Json*>& objects);
    void ReadShape(SceneObject& object, const Json& json);

    std::vector<Settings> _settings;
};

}  // namespace Kovra::Engine
