#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "engine/core/Json.h"
#include "engine/core/SceneObject.h"

namespace Kovra::Engine {

/// A stored tree of objects, from which any number of live ones can be made. It is an asset:
/// `Resources::Load<Template>(path)`, or a `std::shared_ptr<Template>` field.
class Template {
public:
    Template(std::string path, std::shared_ptr<const Json> description);

    static std::shared_ptr<Template> Load(std::string_view path);

    const std::string& Path() const { return _path; }
    const Json& Description() const { return *_description; }

private:
    std::string _path;
    std::shared_ptr<const Json> _description;
};

/// Makes the template's objects under `parent`, or at the top of the main scene. An active one
/// has woken when this returns. Throws when the template is null or faulty.
Ref<SceneObject> Instantiate(const std::shared_ptr<Template>& source,
                             SceneObject* parent = nullptr);

}  // namespace Kovra::Engine
