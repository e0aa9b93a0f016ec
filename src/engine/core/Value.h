#pragma once

#include <cstddef>
#include <functional>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Event.h"
#include "engine/core/Json.h"

namespace Kovra::Engine {

enum class ValueKind {
    Bool,
    Signed,
    Unsigned,
    Float,
    Double,
    String,
    Vector2,
    Vector3,
    Vector4,
    Color,
    Rect,
    Curve,
    /// A `std::vector<bool>`, whose elements have no address.
    Flags,
    Argument,
    /// A `std::shared_ptr<const Json>`: content whose meaning its owner works out later.
    Json,
    Record,
    List,
    Optional,
    Map,
    Shared,
    Reference,
    Event,
};

struct ValueType;

/// A listed field with its C++ type erased, so that the work on fields is compiled only once.
struct Value {
    void* Address = nullptr;
    const ValueType* Type = nullptr;

    template <class T>
    T& As() const {
        return *static_cast<T*>(Address);
    }
};

/// What can be done with a field of one C++ type. Only the entries of its kind are set.
struct ValueType {
    ValueKind Kind;
    /// Bytes of an integer.
    std::size_t Size = 0;
    std::span<const Enumerator> (*Enumerators)() = nullptr;
    void (*Assign)(void* to, void* from) = nullptr;
    std::shared_ptr<void> (*Clone)(void* self) = nullptr;
    void (*Describe)(void* self, Fields& fields) = nullptr;
    /// Optional and shared values are lists of no element or one.
    std::size_t (*Count)(void* self) = nullptr;
    Value (*Element)(void* self, std::size_t index) = nullptr;
    /// Replaces the elements with `count` new ones; null for a list of fixed length.
    void (*Reset)(void* self, std::size_t count) = nullptr;
    Value (*Entry)(void* self, const std::string& key) = nullptr;
    void (*Load)(void* self, std::string_view path) = nullptr;
    std::string_view TargetName = {};
    Referable* (*Target)(void* self) = nullptr;
    /// False, and null, when the target is of another type.
    bool (*SetTarget)(void* self, Referable* target) = nullptr;
    std::vector<MethodCall>* (*Calls)(void* self) = nullptr;
};

/// The floats that a float, vector, colour or rectangle consists of; empty for anything else.
std::span<float> Channels(Value value);
/// Their one-letter or short names, in the same order.
std::span<const std::string_view> ChannelNames(ValueKind kind);

void ForEachField(Value record, const std::function<void(std::string_view, Value)>& visit);
std::optional<Value> FindField(Value record, std::string_view name);
/// The method that an object or a component lists under `name`; empty when there is none.
std::function<void(const Argument&)> FindMethod(Referable& target, std::string_view name);
/// The object, or else the first of its components, that lists the method; null when none does.
Referable* FindMethodOwner(SceneObject& object, std::string_view name);

/// Copies between two values of one type. `mapTarget`, if given, redirects references.
void CopyValue(Value to, Value from, const std::function<Referable*(Referable*)>& mapTarget = {});

std::string WriteValue(Value value);
/// The same for a text of no more than `longest` bytes, or none. It stops as soon as it passes
/// them, so that a value whose text would be far longer, such as a long list of records that are
/// written with every field, costs no more than one that fits.
std::optional<std::string> WriteValue(Value value, std::size_t longest);
/// Reads a stored record, leniently. Returns how many of its fields the text names.
std::size_t ReadRecordText(std::string_view text, Value record);
/// Reads content, strictly: an unknown field is an error, unless it is one of the `otherKeys`
/// that the caller reads itself. References and events are followed from `origin`.
void ReadContent(const Json& json, Value value, SceneObject* origin = nullptr,
                 std::initializer_list<std::string_view> otherKeys = {});
/// `ReadContent` from the resource at `path`.
void ReadAssetFile(std::string_view path, Value asset);

}  // namespace Kovra::Engine
