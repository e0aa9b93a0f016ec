#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "engine/core/Curve.h"
#include "engine/core/Event.h"
#include "engine/core/Math.h"
#include "engine/core/Value.h"
#include "engine/services/Resources.h"

namespace Kovra::Engine {

/// What a type's `Describe(Fields&)` lists itself to. The one list serves JSON records, scene
/// settings, animation and copying:
///
///     void Meter::Describe(Fields& fields) {
///         fields("_maxPoint", _maxPoint);
///         fields.Method("Skip", this, &Meter::Skip);
///     }
///
/// A field can be a bool, a number, an enumeration, a string, a vector, `Color`, `Rect` or
/// `Curve`; a record (any type with `Describe`); a `Ref` to an object or a component; a
/// `shared_ptr` to an asset or a record; an `Event`; a `std::vector`, `std::array`,
/// `std::optional` or string-keyed `std::map` of those.
class Fields {
public:
    using Invoker = std::function<void(const Argument&)>;

    virtual ~Fields() = default;

    template <class T>
    void operator()(std::string_view name, T& value);

    /// Lists a method, with no argument or one, for events and animations to call. An
    /// argument that is a `Ref` is given as a path from the callee.
    template <class Self, class Owner, class Result>
    void Method(std::string_view name, Self* self, Result (Owner::*method)()) {
        if (WantsMethod(name)) TakeMethod([=](const Argument&) { (self->*method)(); });
    }

    template <class Self, class Owner, class Result, class Parameter>
    void Method(std::string_view name, Self* self, Result (Owner::*method)(Parameter));

protected:
    virtual void Visit(std::string_view name, Value value) = 0;
    virtual bool WantsMethod(std::string_view) const { return false; }
    virtual void TakeMethod(Invoker) {}
};

template <class T>
concept Record = requires(T& record, Fields& fields) {
    record.Describe(fields);
};

namespace Detail {

template <class T>
struct ValueTraits;

template <class T>
inline constexpr ValueType TypeOf = ValueTraits<T>::Make();

template <class T>
T& At(void* address) {
    return *static_cast<T*>(address);
}

void ReadArgument(const Argument& argument, Value parameter, Referable* callee);

}  // namespace Detail

template <class T>
Value ValueOf(T& value) {
    return {&value, &Detail::TypeOf<T>};
}

template <class T>
void Fields::operator()(std::string_view name, T& value) {
    Visit(name, ValueOf(value));
}

template <class Self, class Owner, class Result, class Parameter>
void Fields::Method(std::string_view name, Self* self, Result (Owner::*method)(Parameter)) {
    if (!WantsMethod(name)) return;
    TakeMethod([=](const Argument& argument) {
        using Plain = std::remove_cvref_t<Parameter>;
        std::conditional_t<std::is_same_v<Plain, std::string_view>, std::string, Plain> value{};
        Detail::ReadArgument(argument, ValueOf(value), self);
        (self->*method)(value);
    });
}

/// Compact JSON with the fields in their listed order and floats in their shortest form.
template <Record T>
std::string ToJson(const T& record) {
    return WriteValue(ValueOf(const_cast<T&>(record)));
}

/// `ToJson` of a record whose text is no longer than `longest` bytes; none for a longer one, which
/// costs no more to find than one that fits.
template <Record T>
std::optional<std::string> ToJson(const T& record, std::size_t longest) {
    return WriteValue(ValueOf(const_cast<T&>(record)), longest);
}

/// Absent fields keep their values and unknown ones are ignored. Text that isn't JSON, or a
/// field of the wrong kind, throws an `Error` that names the field.
template <Record T>
void ReadJson(std::string_view text, T& record) {
    ReadRecordText(text, ValueOf(record));
}

template <Record T>
T FromJson(std::string_view text) {
    T record{};
    ReadJson(text, record);
    return record;
}

template <class T>
std::shared_ptr<T> Detail::LoadRecordAsset(std::string_view path) {
    auto asset = std::make_shared<T>();
    ReadAssetFile(path, ValueOf(*asset));
    return asset;
}

namespace Detail {

template <class T>
constexpr ValueKind KindOf() {
    if (std::is_same_v<T, bool>) return ValueKind::Bool;
    if (std::is_same_v<T, float>) return ValueKind::Float;
    if (std::is_same_v<T, double>) return ValueKind::Double;
    if (std::is_same_v<T, std::string>) return ValueKind::String;
    if (std::is_same_v<T, Vector2>) return ValueKind::Vector2;
    if (std::is_same_v<T, Vector3>) return ValueKind::Vector3;
    if (std::is_same_v<T, Vector4>) return ValueKind::Vector4;
    if (std::is_same_v<T, Color>) return ValueKind::Color;
    if (std::is_same_v<T, Rect>) return ValueKind::Rect;
    if (std::is_same_v<T, Curve>) return ValueKind::Curve;
    if (std::is_same_v<T, Argument>) return ValueKind::Argument;
    if (std::is_same_v<T, std::shared_ptr<const Json>>) return ValueKind::Json;
    return ValueKind::Record;
}

template <class T>
constexpr ValueType Assignable(ValueKind kind) {
    return {.Kind = kind,
            .Assign = [](void* to, void* from) { At<T>(to) = At<T>(from); },
            .Clone = [](void* self) -> std::shared_ptr<void> {
                return std::make_shared<T>(At<T>(self));
            }};
}

template <class T>
struct ValueTraits {
    static constexpr ValueType Make() {
        if constexpr (KindOf<T>() != ValueKind::Record) {
            return Assignable<T>(KindOf<T>());
        } else if constexpr (std::is_enum_v<T> || std::is_integral_v<T>) {
            ValueType type =
                Assignable<T>(std::is_unsigned_v<T> ? ValueKind::Unsigned : ValueKind::Signed);
            type.Size = sizeof(T);
            if constexpr (std::is_enum_v<T>) {
                if (std::is_unsigned_v<std::underlying_type_t<T>>) type.Kind = ValueKind::Unsigned;
                type.Enumerators = &Enumerators<T>;
            }
            return type;
        } else {
            static_assert(Record<T>, "This type can't be a field: give it a Describe(Fields&)");
            return {.Kind = ValueKind::Record,
                    .Describe = [](void* self, Fields& fields) { At<T>(self).Describe(fields); }};
        }
    }
};

template <class List>
constexpr ValueType ListType() {
    return {.Kind = ValueKind::List,
            .Count = [](void* self) { return At<List>(self).size(); },
            .Element = [](void* self, std::size_t i) { return ValueOf(At<List>(self)[i]); }};
}

template <class T>
struct ValueTraits<std::vector<T>> {
    static constexpr ValueType Make() {
        ValueType type = ListType<std::vector<T>>();
        type.Reset = [](void* self, std::size_t n) {
            At<std::vector<T>>(self) = std::vector<T>(n);
        };
        return type;
    }
};

template <>
struct ValueTraits<std::vector<bool>> {
    static constexpr ValueType Make() { return Assignable<std::vector<bool>>(ValueKind::Flags); }
};

template <class T, std::size_t N>
struct ValueTraits<std::array<T, N>> {
    static constexpr ValueType Make() { return ListType<std::array<T, N>>(); }
};

template <class T>
struct ValueTraits<std::optional<T>> {
    static constexpr ValueType Make() {
        using Self = std::optional<T>;
        return {
            .Kind = ValueKind::Optional,
            .Count = [](void* self) -> std::size_t { return At<Self>(self).has_value(); },
            .Element = [](void* self, std::size_t) { return ValueOf(*At<Self>(self)); },
            .Reset = [](void* self, std::size_t n) { At<Self>(self) = n ? Self(T{}) : Self(); }};
    }
};

template <class T, class Less>
struct ValueTraits<std::map<std::string, T, Less>> {
    static constexpr ValueType Make() {
        using Self = std::map<std::string, T, Less>;
        return {.Kind = ValueKind::Map,
                .Describe =
                    [](void* self, Fields& fields) {
                        for (auto& [key, entry] : At<Self>(self)) fields(key, entry);
                    },
                .Reset = [](void* self, std::size_t) { At<Self>(self).clear(); },
                .Entry = [](void* self,
                            const std::string& key) { return ValueOf(At<Self>(self)[key]); }};
    }
};

template <class T>
requires(!std::is_same_v<T, const Json>) struct ValueTraits<std::shared_ptr<T>> {
    static constexpr ValueType Make() {
        using Self = std::shared_ptr<T>;
        using Plain = std::remove_const_t<T>;
        ValueType type = Assignable<Self>(ValueKind::Shared);
        type.Count = [](void* self) -> std::size_t { return At<Self>(self) != nullptr; };
        type.Reset = [](void* self, std::size_t n) {
            At<Self>(self) = nullptr;
            if constexpr (Record<Plain>) {
                if (n) At<Self>(self) = std::make_shared<Plain>();
            }
        };
        type.Load = [](void* self, std::string_view path) {
            At<Self>(self) = Resources::Load<Plain>(path);
        };
        if constexpr (Record<Plain>) {
            type.Element = [](void* self, std::size_t) {
                return ValueOf(const_cast<Plain&>(*At<Self>(self)));
            };
        }
        return type;
    }
};

template <class T>
struct ValueTraits<Ref<T>> {
    static constexpr ValueType Make() {
        return {
            .Kind = ValueKind::Reference,
            .TargetName = TypeName<T>(),
            .Target = [](void* self) { return dynamic_cast<Referable*>(At<Ref<T>>(self).Get()); },
            .SetTarget =
                [](void* self, Referable* target) {
                    At<Ref<T>>(self) = dynamic_cast<T*>(target);
                    return At<Ref<T>>(self) != nullptr;
                }};
    }
};

template <class... Args>
struct ValueTraits<Event<Args...>> {
    static constexpr ValueType Make() {
        return {.Kind = ValueKind::Event,
                .Calls = [](void* self) { return &At<Event<Args...>>(self).Calls; }};
    }
};

}  // namespace Detail

}  // namespace Kovra::Engine
