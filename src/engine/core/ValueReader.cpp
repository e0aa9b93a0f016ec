/*
 * Turns JSON into values of described types, guided by the ValueType that each Value carries.
 * ValueReader walks JSON and value side by side: Read picks a reader by kind, and records, lists,
 * maps and nullable values call back into Read for their parts. Free helpers check and convert
 * single values, and throw an Error that says what was expected. ReadAt notes the way down, so
 * that ReadRoot can put the place in front of the message. Strict reading, for content, refuses
 * unknown fields and may load assets; reading record text does neither.
 */
#include <charconv>
#include <cstring>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "engine/core/Component.h"
#include "engine/core/Counted.h"
#include "engine/core/Fields.h"

namespace Kovra::Engine {

namespace {

/// Deeper than any record or scene, and shallow enough for the stack.
constexpr int MaxJsonDepth = 128;

// Shows a plain value as it is, but a list or object only by its type name. Being noreturn, it can
// end ReadEnumerator without a result.
[[noreturn]] void ThrowExpected(std::string_view what, const Json& json) {
    throw Error("expected {}, found {}", what,
                json.is_primitive() ? json.dump() : json.type_name());
}

void Expect(bool holds, std::string_view what, const Json& json) {
    if (!holds) ThrowExpected(what, json);
}

/// Lua can't tell an empty table from an empty list.
bool IsObject(const Json& json) {
    return json.is_object() || (json.is_array() && json.empty());
}

bool ReadBool(const Json& json) {
    Expect(json.is_boolean(), "true or false", json);
    return json.get<bool>();
}

double ReadDouble(const Json& json) {
    Expect(json.is_number(), "a number", json);
    return json.get<double>();
}

float ReadFloat(const Json& json) {
    constexpr double Largest = std::numeric_limits<float>::max();
    // Clamped first, because casting a double outside float's range is undefined: 1e300 becomes
    // the largest float.
    return static_cast<float>(std::clamp(ReadDouble(json), -Largest, Largest));
}

// The result refers into the JSON, so it lives only as long as the JSON does.
const std::string& ReadString(const Json& json) {
    Expect(json.is_string(), "a text", json);
    return json.get_ref<const std::string&>();
}

int ReadEnumerator(const Json& json, std::span<const Enumerator> enumerators) {
    std::vector<std::string_view> names;
    for (const Enumerator& entry : enumerators) {
        if (entry.Name == ReadString(json)) return entry.Number;
        names.push_back(entry.Name);
    }
    ThrowExpected(fmt::format("one of {}", fmt::join(names, ", ")), json);
}

void ReadInteger(const Json& json, Value value) {
    const ValueType& type = *value.Type;
    if (type.Enumerators && json.is_string()) {
        return ReadInteger(ReadEnumerator(json, type.Enumerators()), value);
    }
    const double real = ReadDouble(json);
    // 3.0 passes and 3.5 doesn't. The bound of 1e18 keeps floats within 64 bits, so that the
    // conversion below is defined; JSON integers need no bound.
    Expect(real == std::trunc(real) && (!json.is_number_float() || std::abs(real) < 1e18),
           "a whole number", json);
    const bool isSigned = type.Kind == ValueKind::Signed;
    // For a signed byte the shift is 64 - 8 + 1 = 57, which leaves 127; for an unsigned byte it is
    // 56, which leaves 255.
    const std::uint64_t highest = ~std::uint64_t{0} >> (64 - 8 * type.Size + isSigned);
    const auto bits =
        real < 0 ? std::uint64_t(json.get<std::int64_t>()) : json.get<std::uint64_t>();
    // For a negative n, ~bits is -n - 1: -128 gives 127 and fits a signed byte, -129 gives 128 and
    // doesn't.
    Expect(real < 0 ? isSigned && ~bits <= highest : bits <= highest, "a number in range", json);
    std::memcpy(value.Address, &bits, type.Size);
}

void ReadHexColor(const Json& json, std::span<float> channels) {
    const std::string& text = ReadString(json);
    const char* end = text.data() + text.size();
    std::uint32_t bits = 0;
    // The length is tested first, so text[0] exists. from_chars stops at the first character that
    // isn't a hex digit, so reaching the end proves them all.
    Expect((text.size() == 7 || text.size() == 9) && text[0] == '#' &&
               std::from_chars(text.data() + 1, end, bits, 16).ptr == end,
           "\"#rrggbb\" or \"#rrggbbaa\"", json);
    // Without alpha the color is opaque: "#ff8000" becomes 0xff8000ff, which the loop splits from
    // the top byte down into 1, 128/255, 0 and 1.
    if (text.size() == 7) bits = bits << 8 | 0xff;
    for (int i = 0; i < 4; ++i) channels[i] = static_cast<float>(bits >> (24 - 8 * i) & 0xff) / 255;
}

// A key holds time and value, then optionally one slope for both sides or an in slope and an out
// slope. Keys without slopes get those of straight lines to their neighbours.
Curve ReadCurve(const Json& json) {
    Expect(json.is_array(), "a list of keys", json);
    Curve curve;
    for (const Json& key : json) {
        Expect(key.is_array() && key.size() >= 2 && key.size() <= 4, "{time, value}", key);
        Keyframe& added = curve.Keys.emplace_back(Keyframe{ReadFloat(key[0]), ReadFloat(key[1])});
        if (key.size() > 2) added.InSlope = ReadFloat(key[2]);
        if (key.size() > 2) added.OutSlope = ReadFloat(key.back());
    }
    // A second pass, as a slope needs both ends. The outer sides of the first and last key have no
    // neighbour and keep what Keyframe gives them.
    for (std::size_t i = 1; i < curve.Keys.size(); ++i) {
        Keyframe& from = curve.Keys[i - 1];
        Keyframe& to = curve.Keys[i];
        Expect(from.Time <= to.Time, "keys in order of time", json[i][0]);
        const float slope =
            Curve::Linear(from.Time, from.Value, to.Time, to.Value).Keys[0].OutSlope;
        if (json[i - 1].size() == 2) from.OutSlope = slope;
        if (json[i].size() == 2) to.InSlope = slope;
    }
    return curve;
}

Argument ToArgument(const Json& json) {
    if (json.is_boolean()) return json.get<bool>();
    if (json.is_number()) return json.get<double>();
    return ReadString(json);
}

/// Reads JSON into listed fields, and knows at any time which field it is in.
class ValueReader {
public:
    ValueReader(bool isStrict, SceneObject* origin) : _isStrict(isStrict), _origin(origin) {}

    /// Returns how many of a record's fields the JSON names.
    std::size_t ReadRoot(const Json& json, Value value,
                         std::span<const std::string_view> otherKeys = {}) {
        try {
            // A root record goes straight to ReadRecord, to pass otherKeys on and return the
            // count. A null is therefore refused here, while Read accepts a null for a nested
            // record.
            if (value.Type->Kind == ValueKind::Record) return ReadRecord(json, value, otherKeys);
            Read(json, value);
            return 0;
        } catch (const std::exception& error) {
            if (_path.empty()) throw;
            throw Error("{}: {}", PathText(), error.what());
        }
    }

private:
    using Step = std::variant<std::string_view, std::size_t>;

    // Names are joined by dots and indexes stand in brackets, as in "items[2].name"; a leading
    // name gets no dot.
    std::string PathText() const {
        std::string text;
        for (const Step& step : _path) {
            const auto* name = std::get_if<std::string_view>(&step);
            text += name ? fmt::format("{}{}", text.empty() ? "" : ".", *name)
                         : fmt::format("[{}]", std::get<std::size_t>(step));
        }
        return text;
    }

    /// The step stays on the path when reading throws.
    void ReadAt(Step step, const Json& json, Value value) {
        _path.push_back(step);
        Read(json, value);
        _path.pop_back();
    }

    void Read(const Json& json, Value value) {
        const ValueType& type = *value.Type;
        // Null resets a value to zero entries where its type has a Reset; other values stay as
        // they are.
        if (json.is_null()) {
            if (type.Reset) type.Reset(value.Address, 0);
            return;
        }
        switch (type.Kind) {
            case ValueKind::Bool:
                value.As<bool>() = ReadBool(json);
                return;
            case ValueKind::Signed:
            case ValueKind::Unsigned:
                return ReadInteger(json, value);
            case ValueKind::Float:
                value.As<float>() = ReadFloat(json);
                return;
            case ValueKind::Double:
                value.As<double>() = ReadDouble(json);
                return;
            case ValueKind::String:
                value.As<std::string>() = ReadString(json);
                return;
            case ValueKind::Vector2:
            case ValueKind::Vector3:
            case ValueKind::Vector4:
            case ValueKind::Color:
            case ValueKind::Rect:
                return ReadChannels(json, value);
            case ValueKind::Curve:
                value.As<Curve>() = ReadCurve(json);
                return;
            case ValueKind::Flags:
                return ReadFlags(json, value.As<std::vector<bool>>());
            case ValueKind::Argument:
                value.As<Argument>() = ToArgument(json);
                return;
            case ValueKind::Json:
                value.As<std::shared_ptr<const Json>>() = std::make_shared<Json>(json);
                return;
            case ValueKind::Record:
                ReadRecord(json, value, {});
                return;
            case ValueKind::List:
                return ReadList(json, value);
            case ValueKind::Map:
                return ReadMap(json, value);
            case ValueKind::Optional:
            case ValueKind::Shared:
                return ReadNullable(json, value);
            case ValueKind::Reference:
                return ReadReference(json, value);
            case ValueKind::Event:
                return ReadEvent(json, *type.Calls(value.Address));
        }
    }

    /// A list may leave out the last channels, which keep their values.
    void ReadChannels(const Json& json, Value value) {
        const std::span<float> channels = Channels(value);
        if (json.is_string() && value.Type->Kind == ValueKind::Color) {
            return ReadHexColor(json, channels);
        }
        // An empty list is accepted and changes nothing. A list that is too long goes on to the
        // error that shows the channel names.
        if (json.is_array() && json.size() <= channels.size()) {
            std::ranges::transform(json, channels.begin(), ReadFloat);
            return;
        }
        const auto names = ChannelNames(value.Type->Kind);
        if (!json.is_object()) ThrowExpected(fmt::format("{{{}}}", fmt::join(names, ", ")), json);
        for (const auto& [key, channel] : json.get_ref<const Json::object_t&>()) {
            const std::size_t index = std::ranges::find(names, key) - names.begin();
            if (index < names.size()) {
                channels[index] = ReadFloat(channel);
            } else if (_isStrict) {
                throw Error("unknown field \"{}\"", key);
            }
        }
    }

    static void ReadFlags(const Json& json, std::vector<bool>& flags) {
        Expect(json.is_array(), "a list", json);
        flags.clear();
        for (const Json& flag : json) flags.push_back(ReadBool(flag));
    }

    std::size_t ReadRecord(const Json& json, Value record,
                           std::span<const std::string_view> otherKeys) {
        Expect(IsObject(json), "a record", json);
        std::size_t named = 0;
        ForEachField(record, [&](std::string_view name, Value field) {
            if (const auto found = json.find(name); found != json.end()) {
                ++named;
                ReadAt(found.key(), *found, field);
            }
        });
        const auto others =
            std::ranges::count_if(otherKeys, [&](auto k) { return json.contains(k); });
        // Counting is enough to notice a stray key: 2 fields and 1 other key account for 3, so a
        // JSON size of 4 means an unknown one. Only then are the names gathered to find it.
        if (_isStrict && named + others < json.size()) ThrowUnknownField(json, record, otherKeys);
        return named;
    }

    static void ThrowUnknownField(const Json& json, Value record,
                                  std::span<const std::string_view> otherKeys) {
        std::vector<std::string> names;
        ForEachField(record, [&](std::string_view name, Value) { names.emplace_back(name); });
        for (const auto& [key, field] : json.get_ref<const Json::object_t&>()) {
            if (std::ranges::count(names, key) + std::ranges::count(otherKeys, key) == 0) {
                throw Error("unknown field \"{}\"; the fields are: {}", key,
                            fmt::join(names, ", "));
            }
        }
    }

    void ReadList(const Json& json, Value list) {
        Expect(json.is_array(), "a list", json);
        // With a Reset the list takes the JSON's length. Without one its count is fixed: shorter
        // JSON leaves the last entries alone, longer JSON throws when strict and is cut off
        // otherwise.
        if (list.Type->Reset) list.Type->Reset(list.Address, json.size());
        const std::size_t count = list.Type->Count(list.Address);
        if (_isStrict && json.size() > count)
            throw Error("expected at most {}", Counted(count, "entry", "entries"));
        for (std::size_t i = 0; i < std::min(count, json.size()); ++i) {
            ReadAt(i, json[i], list.Type->Element(list.Address, i));
        }
    }

    void ReadMap(const Json& json, Value map) {
        Expect(IsObject(json), "a table", json);
        map.Type->Reset(map.Address, 0);
        for (auto entry = json.begin(); entry != json.end(); ++entry) {
            ReadAt(entry.key(), *entry, map.Type->Entry(map.Address, entry.key()));
        }
    }

    /// Only content may name an asset: a stored record can't make the game load anything.
    void ReadNullable(const Json& json, Value value) {
        const ValueType& type = *value.Type;
        // A text names an asset to load. If the type also has an Element, other JSON describes the
        // value in place; without one, only a path will do.
        if (_isStrict && type.Load && (json.is_string() || !type.Element)) {
            const std::string& path = ReadString(json);
            return path.empty() ? type.Reset(value.Address, 0) : type.Load(value.Address, path);
        }
        // Without an Element, this is reached in lenient reading or by a type that can't load.
        // Only null would do then, and Read has already handled that.
        Expect(type.Element != nullptr, "nothing", json);
        type.Reset(value.Address, 1);
        Read(json, type.Element(value.Address, 0));
    }

    SceneObject& FindObject(const Json& json) const {
        const std::string& path = ReadString(json);
        if (!_origin) throw Error("only a scene or a template can refer to an object");
        const Ref<SceneObject> found =
            (path.starts_with('/') ? _origin->Root() : *_origin).Find(path);
        if (!found || found->Path().empty()) throw Error("there is no object at \"{}\"", path);
        return *found;
    }

    // An empty text leaves the target as it was. Otherwise the object itself is offered first,
    // then its components in order, and the first that SetTarget accepts wins.
    void ReadReference(const Json& json, Value value) const {
        if (ReadString(json).empty()) return;
        SceneObject& object = FindObject(json);
        if (value.Type->SetTarget(value.Address, &object)) return;
        for (const auto& component : object.Components()) {
            if (value.Type->SetTarget(value.Address, component.get())) return;
        }
        throw Error("{} has no {}", object.Path(), value.Type->TargetName);
    }

    // Takes one call or a list of them, nested lists too, and appends to the calls already there.
    // JSON that isn't an object fails the contains test.
    void ReadEvent(const Json& json, std::vector<MethodCall>& calls) const {
        if (json.is_array()) {
            for (const Json& call : json) ReadEvent(call, calls);
            return;
        }
        Expect(json.contains("target") && json.contains("method"), "a call", json);
        SceneObject& object = FindObject(json["target"]);
        const std::string& method = ReadString(json["method"]);
        Referable* target = FindMethodOwner(object, method);
        if (!target) throw Error("{} has no method \"{}\"", object.Path(), method);
        calls.push_back({target, method,
                         json.contains("argument") ? ToArgument(json["argument"]) : Argument()});
    }

    bool _isStrict;
    // Where relative object paths start. When it is null, a reference that names an object throws.
    SceneObject* _origin;
    // Steps from the root to the value being read. After a throw it still holds the failing place,
    // so a reader serves a single ReadRoot.
    std::vector<Step> _path;
};

// Counts open brackets without parsing, so that ParseJson can refuse deep text before a tree is
// built. "[[1],[2]]" gives 2, and brackets inside strings don't count.
int NestingDepth(std::string_view text) {
    int depth = 0, deepest = 0;
    bool isInString = false;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '\\')
            ++i;
        else if (text[i] == '"')
            isInString = !isInString;
        else if (!isInString && (text[i] == '[' || text[i] == '{'))
            deepest = std::max(deepest, ++depth);
        else if (!isInString && (text[i] == ']' || text[i] == '}'))
            --depth;
    }
    return deepest;
}

}  // namespace

Json ParseJson(std::string_view text) {
    if (NestingDepth(text) > MaxJsonDepth) throw Error("not usable JSON: it is nested too deeply");
    try {
        return Json::parse(text);
    } catch (const Json::exception& error) {
        const std::string_view message = error.what();
        // The library's messages begin with an identifier in square brackets; only the text after
        // it is kept.
        throw Error("not JSON: {}", message.substr(message.find("] ") + 2));
    }
}

// Lenient and without an origin: unknown fields are ignored, and the count returned tells how many
// fields the text named.
std::size_t ReadRecordText(std::string_view text, Value record) {
    return ValueReader(false, nullptr).ReadRoot(ParseJson(text), record);
}

// Strict. The otherKeys are excused from the check for unknown fields, but only in the outermost
// record.
void ReadContent(const Json& json, Value value, SceneObject* origin,
                 std::initializer_list<std::string_view> otherKeys) {
    ValueReader(true, origin).ReadRoot(json, value, otherKeys);
}

void ReadAssetFile(std::string_view path, Value asset) {
    const std::shared_ptr<const Json> json = Resources::ReadJson(path);
    try {
        ReadContent(*json, asset);
    } catch (const std::exception& error) {
        throw Error("{}: {}", path, error.what());
    }
}

// Goes through JSON, so that an argument obeys the same checks as content: 3.0 fits an int
// parameter, 3.5 throws. An empty argument leaves the parameter alone. Object paths start at the
// callee's object if the callee is a component.
void Detail::ReadArgument(const Argument& argument, Value parameter, Referable* callee) {
    const auto* component = dynamic_cast<Component*>(callee);
    SceneObject* origin = component ? &component->Object() : nullptr;
    std::visit(
        [&]<class T>(const T& given) {
            if constexpr (!std::is_same_v<T, std::monostate>)
                ReadContent(Json(given), parameter, origin);
        },
        argument);
}

}  // namespace Kovra::Engine
