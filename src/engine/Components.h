/*
 * Lets the host fill its type table without including any component header.
 */
#pragma once

namespace Kovra::Engine {

class ComponentTypes;

void RegisterEngineComponents(ComponentTypes& types);

}  // namespace Kovra::Engine
