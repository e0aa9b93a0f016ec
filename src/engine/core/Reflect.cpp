/*
 * Shortens demangled run-time type names and picks enumerator names out of compiler signatures.
 */
#include "engine/core/Reflect.h"

#include <cstdlib>
#include <memory>

#include <cxxabi.h>

namespace Kovra::Engine {

std::string TypeNameOf(const std::type_info& type) {
    // The demangled name comes from `malloc`, hence `free`. It is null on failure, and the mangled
    // name then serves.
    const std::unique_ptr<char, decltype(&std::free)> name(
        abi::__cxa_demangle(type.name(), nullptr, nullptr, nullptr), &std::free);
    return std::string(Detail::Unqualified(name ? name.get() : type.name()));
}

std::vector<Enumerator> Detail::ReadEnumerators(std::span<const char* const> signatures) {
    std::vector<Enumerator> found;
    int number = LowestEnumerator;
    for (const char* signature : signatures) {
        // A number without an enumerator is printed as a cast.
        const std::string_view spelling = TemplateArgument(signature);
        // `Kovra::Tile::Wall` gives `Wall`; `(Kovra::Tile)7` gives `Tile)7`, which its bracket
        // rules out.
        if (const auto name = spelling.substr(spelling.rfind(':') + 1);
            name.find(')') == name.npos) {
            found.push_back({name, number});
        }
        ++number;
    }
    return found;
}

}  // namespace Kovra::Engine
