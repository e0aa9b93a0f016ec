/*
 * Maps the names that content uses to component factories: Add fills the map, and Find throws for
 * a name it lacks.
 */
#include "engine/core/ComponentTypes.h"

namespace Kovra::Engine {

ComponentFactory ComponentTypes::Find(std::string_view name) const {
    const auto found = _factories.find(name);
    if (found == _factories.end()) {
        throw Error("unknown component \"{}\": check its spelling, or list it in a Components.cpp",
                    name);
    }
    return found->second;
}

std::vector<std::string> ComponentTypes::Names() const {
    std::vector<std::string> names;
    for (const auto& [name, factory] : _factories) names.push_back(name);
    return names;
}

void ComponentTypes::Add(std::string_view name, ComponentFactory factory) {
    // emplace keeps an existing entry and returns it, so listing one type twice passes, while
    // another factory under that name throws.
    if (_factories.emplace(name, factory).first->second != factory) {
        throw Error("Two component types are named {}", name);
    }
}

}  // namespace Kovra::Engine
