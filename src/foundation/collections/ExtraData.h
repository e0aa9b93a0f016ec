#pragma once

#include <any>
#include <map>
#include <string>
#include <string_view>

#include "engine/core/Error.h"

namespace Kovra {

/// A bag of values of any type under text keys. A value is read back as exactly the type it was
/// stored as; a string literal is stored as a `std::string`.
class ExtraData {
public:
    bool HasExtraData(std::string_view key) const { return _values.contains(key); }

    /// Null when the key is absent.
    const std::any* Find(std::string_view key) const {
        const auto found = _values.find(key);
        return found == _values.end() ? nullptr : &found->second;
    }

    bool GetExtraData(std::any& value, std::string_view key) const {
        const std::any* found = Find(key);
        value = found ? *found : std::any();
        return found != nullptr;
    }

    /// `T{}` when the key is absent or holds nothing. Throws when it holds another type.
    template <class T>
    T GetExtraData(std::string_view key) const {
        const std::any* found = Find(key);
        if (!found || !found->has_value()) return T{};
        if (const T* value = std::any_cast<T>(found)) return *value;
        throw Error("The value under \"{}\" is not of the type asked for", key);
    }

    void SetExtraData(std::string_view key, std::any value) {
        if (const auto* text = std::any_cast<const char*>(&value)) value = std::string(*text);
        _values.insert_or_assign(std::string(key), std::move(value));
    }

    /// Returns whether the key was present.
    bool DeleteExtraData(std::string_view key) { return _values.erase(std::string(key)) > 0; }

private:
    std::map<std::string, std::any, std::less<>> _values;
};

}  // namespace Kovra
