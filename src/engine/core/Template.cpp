/*
 * Reads a template's JSON through `Resources` and keeps it together with its path; no scene object
 * is made here.
 */
#include "engine/core/Template.h"

#include "engine/services/Resources.h"

namespace Kovra::Engine {

Template::Template(std::string path, std::shared_ptr<const Json> description)
    : _path(std::move(path)), _description(std::move(description)) {}

std::shared_ptr<Template> Template::Load(std::string_view path) {
    return std::make_shared<Template>(std::string(path), Resources::ReadJson(path));
}

}  // namespace Kovra::Engine
