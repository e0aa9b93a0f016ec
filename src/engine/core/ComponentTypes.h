#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Service.h"

namespace Kovra::Engine {

/// The component types that content may name.
class ComponentTypes : public Service<ComponentTypes> {
public:
    /// Lists `T` under its own name, without namespaces, unless another is given.
    template <class T>
    void Add(std::string_view name = TypeName<T>()) {
        Add(name, &MakeComponent<T>);
    }

    /// Throws for an unknown name.
    ComponentFactory Find(std::string_view name) const;

    /// Every name listed, in alphabetical order.
    std::vector<std::string> Names() const;

private:
    void Add(std::string_view name, ComponentFactory factory);

    std::map<std::string, ComponentFactory, std::less<>> _factories;
};

}  // namespace Kovra::Engine
