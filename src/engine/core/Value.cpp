/*
 * Walks, finds and copies fields whose C++ type is erased. A record's `Describe` reports its
 * entries to a `Fields` visitor, and the two visitors here turn that into a callback for each
 * field or a search for one method. The `Value`s passed about point into the record, so they own
 * nothing and last no longer than it does. `CopyValue` recurses through records, lists and maps,
 * carrying `mapTarget` along to redirect references on the way.
 */
#include "engine/core/Value.h"

#include "engine/core/Component.h"
#include "engine/core/Fields.h"

namespace Kovra::Engine {

namespace {

using TargetMap = std::function<Referable*(Referable*)>;

class FieldVisitor final : public Fields {
public:
    explicit FieldVisitor(const std::function<void(std::string_view, Value)>& visit)
        : _visit(visit) {}

private:
    void Visit(std::string_view name, Value value) override { _visit(name, value); }

    const std::function<void(std::string_view, Value)>& _visit;
};

class MethodFinder final : public Fields {
public:
    explicit MethodFinder(std::string_view name) : _name(name) {}

    Invoker Found;

private:
    void Visit(std::string_view, Value) override {}
    bool WantsMethod(std::string_view name) const override { return name == _name; }
    void TakeMethod(Invoker method) override { Found = std::move(method); }

    std::string_view _name;
};

// Pairs fields by position, not by name, so both records must list the same fields in the same
// order.
void CopyRecord(Value to, Value from, const TargetMap& mapTarget) {
    std::vector<Value> originals;
    ForEachField(from, [&](std::string_view, Value field) { originals.push_back(field); });
    std::size_t next = 0;
    ForEachField(
        to, [&](std::string_view, Value field) { CopyValue(field, originals[next++], mapTarget); });
}

}  // namespace

std::span<const std::string_view> ChannelNames(ValueKind kind) {
    static constexpr std::string_view Axes[] = {"x", "y", "z", "w"};
    static constexpr std::string_view Colors[] = {"r", "g", "b", "a"};
    static constexpr std::string_view Extents[] = {"x", "y", "width", "height"};
    switch (kind) {
        case ValueKind::Vector2:
            return {Axes, 2};
        case ValueKind::Vector3:
            return {Axes, 3};
        case ValueKind::Vector4:
            return Axes;
        case ValueKind::Color:
            return Colors;
        case ValueKind::Rect:
            return Extents;
        default:
            return {};
    }
}

std::span<float> Channels(Value value) {
    const ValueKind kind = value.Type->Kind;
    // A lone float has no channel name, so its count is given here; any other kind without names
    // yields an empty span.
    return {static_cast<float*>(value.Address),
            kind == ValueKind::Float ? 1 : ChannelNames(kind).size()};
}

void ForEachField(Value record, const std::function<void(std::string_view, Value)>& visit) {
    FieldVisitor visitor(visit);
    if (record.Type->Describe) record.Type->Describe(record.Address, visitor);
}

std::optional<Value> FindField(Value record, std::string_view name) {
    std::optional<Value> found;
    ForEachField(record, [&](std::string_view fieldName, Value field) {
        // The walk doesn't stop at a match, so the last of two equal names wins.
        if (fieldName == name) found = field;
    });
    return found;
}

std::function<void(const Argument&)> FindMethod(Referable& target, std::string_view name) {
    MethodFinder finder(name);
    if (auto* object = dynamic_cast<SceneObject*>(&target)) object->Describe(finder);
    if (auto* component = dynamic_cast<Component*>(&target)) component->Describe(finder);
    // A plain return wouldn't move a member out of a local, hence the explicit move.
    return std::move(finder.Found);
}

Referable* FindMethodOwner(SceneObject& object, std::string_view name) {
    if (FindMethod(object, name)) return &object;
    for (const auto& component : object.Components()) {
        if (FindMethod(*component, name)) return component.get();
    }
    return nullptr;
}

void CopyValue(Value to, Value from, const TargetMap& mapTarget) {
    const ValueType& type = *to.Type;
    const auto redirect = [&](Referable* target) { return mapTarget ? mapTarget(target) : target; };
    switch (type.Kind) {
        case ValueKind::Record:
            CopyRecord(to, from, mapTarget);
            break;
        case ValueKind::List:
        case ValueKind::Optional:
            // A list of fixed length has no `Reset` and keeps its elements. For an optional the
            // count is 0 or 1, so an empty source clears the target.
            if (type.Reset) type.Reset(to.Address, type.Count(from.Address));
            for (std::size_t i = 0; i < type.Count(from.Address); ++i) {
                CopyValue(type.Element(to.Address, i), type.Element(from.Address, i), mapTarget);
            }
            break;
        case ValueKind::Map:
            // Emptied first, so that keys missing from the source don't survive.
            type.Reset(to.Address, 0);
            ForEachField(from, [&](std::string_view key, Value entry) {
                CopyValue(type.Entry(to.Address, std::string(key)), entry, mapTarget);
            });
            break;
        case ValueKind::Reference:
            // A mapped target of the wrong type leaves the reference null.
            type.SetTarget(to.Address, redirect(type.Target(from.Address)));
            break;
        case ValueKind::Event:
            *type.Calls(to.Address) = *type.Calls(from.Address);
            // The calls are copied first, so redirecting them leaves the source's own targets
            // alone.
            for (MethodCall& call : *type.Calls(to.Address)) call.Target = redirect(call.Target);
            break;
        default:
            // Shared values land here too: they go through `Assign`, not `Clone`.
            type.Assign(to.Address, from.Address);
    }
}

}  // namespace Kovra::Engine
