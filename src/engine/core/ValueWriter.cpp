/*
 * Writes a value as compact JSON text, guided by its ValueType. ValueWriter appends to one string:
 * Write picks a form by kind, and records, maps, lists and filled optionals call it again for
 * their parts. Both WriteValue functions run a fresh writer, and the second gives up once the text
 * passes a limit. Kinds without a form here, such as references and events, throw.
 */
#include <bit>
#include <cstring>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "engine/core/Curve.h"
#include "engine/core/Error.h"
#include "engine/core/Value.h"

namespace Kovra::Engine {

namespace {

/// Writes the text itself, since a JSON value would widen floats to doubles.
class ValueWriter {
public:
    std::string Text;
    // No text is longer than npos, so without a limit the checks never fire.
    std::size_t Longest = std::string::npos;
    /// Thrown as the text passes `Longest`.
    struct TooLong {};

    void Write(Value value) {
        const ValueType& type = *value.Type;
        switch (type.Kind) {
            case ValueKind::Bool:
                return Append(value.As<bool>());
            case ValueKind::Signed:
            case ValueKind::Unsigned:
                return WriteInteger(value);
            case ValueKind::Float:
                return WriteReal(value.As<float>());
            case ValueKind::Double:
                return WriteReal(value.As<double>());
            case ValueKind::String:
                return WriteString(value.As<std::string>());
            case ValueKind::Vector2:
            case ValueKind::Vector3:
            case ValueKind::Vector4:
            case ValueKind::Color:
            case ValueKind::Rect:
                return WriteChannels(value);
            case ValueKind::Flags:
                Text += fmt::format("[{}]", fmt::join(value.As<std::vector<bool>>(), ","));
                return;
            case ValueKind::Record:
            case ValueKind::Map:
                return WriteRecord(value);
            case ValueKind::List:
                return WriteList(value);
            case ValueKind::Optional:
            case ValueKind::Shared:
                // An empty one is written as null. One that holds something but has no Element
                // can't be spelled out, so it falls through to the error.
                if (type.Count(value.Address) == 0) return Append("null");
                if (type.Element) return Write(type.Element(value.Address, 0));
                [[fallthrough]];
            default:
                throw Error("A field that belongs to a scene can't be written as a record");
        }
    }

private:
    void Append(const auto& value) { fmt::format_to(std::back_inserter(Text), "{}", value); }

    /// Every element is followed by a comma; closing takes back the last one.
    void Close(char bracket) {
        // An empty record or list ends in its opening bracket, so nothing is taken back.
        if (Text.back() == ',') Text.pop_back();
        Text += bracket;
    }

    void WriteInteger(Value value) {
        static_assert(std::endian::native == std::endian::little);
        std::uint64_t bits = 0;
        std::memcpy(&bits, value.Address, value.Type->Size);
        if (value.Type->Kind == ValueKind::Unsigned) return Append(bits);
        const std::size_t unused = 64 - 8 * value.Type->Size;
        // Extends the sign: a signed byte of -2 is read as 0xfe, shifted left by 56 so that its
        // sign bit is on top, and shifted back as a signed number to -2.
        Append(static_cast<std::int64_t>(bits << unused) >> unused);
    }

    /// JSON has no infinity and no NaN.
    template <class Real>
    void WriteReal(Real value) {
        constexpr Real Largest = std::numeric_limits<Real>::max();
        // NaN becomes 0, and an infinity the largest finite number of its sign. A float prints
        // with only the digits it needs, 0.1f as 0.1.
        Append(std::isnan(value) ? 0 : std::clamp(value, -Largest, Largest));
    }

    void WriteString(std::string_view text) {
        // Escapes quotes and control characters, and replaces invalid UTF-8, on which dump would
        // otherwise throw.
        Text += Json(text).dump(-1, ' ', false, Json::error_handler_t::replace);
    }

    void WriteChannels(Value value) {
        Text += '{';
        for (std::size_t i = 0; const std::string_view name : ChannelNames(value.Type->Kind)) {
            Text += fmt::format("\"{}\":", name);
            WriteReal(Channels(value)[i++]);
            Text += ',';
        }
        Close('}');
    }

    void WriteRecord(Value record) {
        Text += '{';
        ForEachField(record, [this](std::string_view name, Value field) {
            if (Text.size() > Longest) throw TooLong();
            WriteString(name);
            Text += ':';
            Write(field);
            Text += ',';
        });
        Close('}');
    }

    void WriteList(Value list) {
        Text += '[';
        for (std::size_t i = 0; i < list.Type->Count(list.Address); ++i) {
            if (Text.size() > Longest) throw TooLong();
            Write(list.Type->Element(list.Address, i));
            Text += ',';
        }
        Close(']');
    }
};

}  // namespace

std::string WriteValue(Value value) {
    ValueWriter writer;
    writer.Write(value);
    return std::move(writer.Text);
}

std::optional<std::string> WriteValue(Value value, std::size_t longest) {
    ValueWriter writer;
    writer.Longest = longest;
    try {
        writer.Write(value);
    } catch (const ValueWriter::TooLong&) {
        return std::nullopt;
    }
    // The writer checks only before each field or entry, so the last one, or a lone value, can
    // still pass the limit. Text of exactly that length is accepted.
    if (writer.Text.size() > longest) return std::nullopt;
    return std::move(writer.Text);
}

}  // namespace Kovra::Engine
