#pragma once

#include <array>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeinfo>
#include <utility>
#include <vector>

#include "engine/core/Fwd.h"

/// Names of types and enumerators, read from the compiler's own function signatures.
namespace Kovra::Engine {

struct Enumerator {
    std::string_view Name;
    int Number = 0;
};

namespace Detail {

/// The text that follows the first "= " of a template function's signature.
constexpr std::string_view TemplateArgument(std::string_view signature) {
    signature.remove_prefix(signature.find("= ") + 2);
    return signature.substr(0, signature.find_first_of(";]"));
}

constexpr std::string_view Unqualified(std::string_view name) {
    return name.substr(name.substr(0, name.find('<')).rfind(':') + 1);
}

template <auto Candidate>
constexpr const char* ValueSignature() {
    return __PRETTY_FUNCTION__;
}

inline constexpr int LowestEnumerator = -1;
inline constexpr int EnumeratorRange = 66;

std::vector<Enumerator> ReadEnumerators(std::span<const char* const> signatures);

}  // namespace Detail

/// "Kovra::Tile". Works for incomplete types too.
template <class T>
constexpr std::string_view QualifiedTypeName() {
    return Detail::TemplateArgument(__PRETTY_FUNCTION__);
}

/// "Tile".
template <class T>
constexpr std::string_view TypeName() {
    return Detail::Unqualified(QualifiedTypeName<T>());
}

/// The same for a type that is known only at run time.
std::string TypeNameOf(const std::type_info& type);

/// The enumerators of `E` from -1 to 64, in order of their numbers.
template <class E>
std::span<const Enumerator> Enumerators() {
    static const std::vector<Enumerator> found = []<int... N>(std::integer_sequence<int, N...>) {
        return Detail::ReadEnumerators(std::array<const char*, sizeof...(N)>{
            Detail::ValueSignature<static_cast<E>(N + Detail::LowestEnumerator)>()...});
    }
    (std::make_integer_sequence<int, Detail::EnumeratorRange>{});
    return found;
}

/// The enumerator's name, or its number when it has none.
template <class E>
std::string EnumName(E value) {
    for (const Enumerator& entry : Enumerators<E>()) {
        if (entry.Number == static_cast<int>(value)) return std::string(entry.Name);
    }
    return std::to_string(static_cast<int>(value));
}

template <class E>
std::optional<E> ParseEnum(std::string_view name) {
    for (const Enumerator& entry : Enumerators<E>()) {
        if (entry.Name == name) return static_cast<E>(entry.Number);
    }
    return std::nullopt;
}

}  // namespace Kovra::Engine
