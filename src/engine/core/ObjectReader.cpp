/*
 * Turns JSON into objects in two passes. The first adds the objects and components and queues each
 * component's fields; the second reads those fields once the whole tree exists, so that a
 * reference may lead to an object that comes later in the file. Errors gain the object's path and
 * then the file's on their way out.
 */
#include "engine/core/ObjectReader.h"

#include <nlohmann/json.hpp>

#include "engine/core/ComponentTypes.h"
#include "engine/core/Fields.h"

namespace Kovra::Engine {

namespace {

const Json& ListAt(const Json& json, const char* key) {
    // Static because a reference to it is returned, which must outlive the call.
    static const Json none = Json::array();
    const auto found = json.find(key);
    return found == json.end() ? none : *found;
}

}  // namespace

std::vector<std::unique_ptr<SceneObject>> ObjectReader::ReadScene(std::string_view path,
                                                                  const Json& scene) {
    if (!scene.contains("objects")) throw Error("{} is not a scene", path);
    std::vector<const Json*> objects;
    for (const Json& object : scene["objects"]) objects.push_back(&object);
    return Read(path, objects);
}

std::unique_ptr<SceneObject> ObjectReader::ReadTemplate(std::string_view path, const Json& object) {
    if (!object.contains("name")) throw Error("{} is not a template", path);
    return std::move(Read(path, {&object}).front());
}

std::vector<std::unique_ptr<SceneObject>> ObjectReader::Read(
    std::string_view path, const std::vector<const Json*>& objects) {
    // References are followed under a nameless top, so that they reach the whole file and no more.
    SceneObject top;
    ObjectReader reader;
    // Null during the first pass, where `ReadShape` puts the object's path in the message itself.
    const Component* current = nullptr;
    try {
        for (const Json* object : objects) reader.ReadShape(top.AddChild(), *object);
        for (const auto& [target, fields] : reader._settings) {
            current = target;
            ReadContent(*fields, ValueOf(*target), &target->Object(), {"$type", "enabled"});
        }
    } catch (const std::exception& error) {
        throw Error("{}: {}{}", path, current ? current->Path() + ": " : "", error.what());
    }
    return std::move(top._children);
}

void ObjectReader::ReadShape(SceneObject& object, const Json& json) {
    try {
        ReadContent(json, ValueOf(object), nullptr, {"components", "children"});
        for (const Json& fields : ListAt(json, "components")) {
            Component& component =
                object.Add(ComponentTypes::Get().Find(fields.value("$type", "")));
            component.SetEnabled(fields.value("enabled", true));
            // Only pointers are kept, so the JSON and the component must stay where they are until
            // the second pass.
            _settings.push_back({&component, &fields});
        }
    } catch (const std::exception& error) {
        throw Error("{}: {}", object.Path(), error.what());
    }
    // Outside the `try`, so that an error in a child isn't prefixed again with the path of each
    // ancestor.
    for (const Json& child : ListAt(json, "children")) ReadShape(object.AddChild(), child);
}

}  // namespace Kovra::Engine
