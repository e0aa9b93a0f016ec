/*
 * Frames messages on a byte stream as a decimal length, a colon and the payload, so "hello"
 * travels as "5:hello". The reader is fed with `Append`, then `Next` is called until it returns
 * nothing. `Finish` reports what is left over once the stream ends. Each returned frame carries
 * either a payload or a fault.
 */
#include "foundation/link/DebugTcpFrame.h"

#include <cstdint>
#include <utility>

#include <fmt/core.h>

#include "engine/core/Counted.h"
#include "tools/files/ParseNumber.h"

namespace Kovra {
namespace {

constexpr const char* MalformedHeader =
    "malformed message from server (message header not an integer)";
constexpr const char* NoContent = "no content read";

DebugTcpFrame Dropped(std::string fault) {
    return {.Payload = {}, .Fault = std::move(fault)};
}

}  // namespace

std::string DebugTcpFrame::Encode(std::string_view payload) {
    return fmt::format("{}:{}", payload.size(), payload);
}

void DebugTcpFrame::Reader::Append(std::string_view bytes) {
    // Bytes already taken are erased here in one go, not on each `Take`.
    _bytes.erase(0, std::exchange(_takenCount, 0));
    _bytes += bytes;
}

std::string DebugTcpFrame::Reader::Take(std::size_t count) {
    std::string front(Pending().substr(0, count));
    _takenCount += front.size();
    return front;
}

std::optional<DebugTcpFrame> DebugTcpFrame::Reader::Next() {
    // An unset size means that a header comes next. Once read, the size is kept across calls until
    // the whole payload has arrived.
    if (!_payloadSize) {
        // A colon in the very first place doesn't end the header.
        const std::size_t colon = Pending().substr(0, MaxHeaderSize).find(':', 1);
        if (colon == std::string::npos) {
            if (Pending().size() < MaxHeaderSize) return std::nullopt;
            // Consumes the bytes, so that the next call does not meet the same header again.
            Take(MaxHeaderSize);
            return Dropped(MalformedHeader);
        }

        std::string header = Take(colon + 1);
        // Removes a leading colon along with the closing one, so ":5:" still reads as 5.
        std::erase(header, ':');
        const std::optional<std::int64_t> size = ParseNumber<std::int64_t>(header);
        if (!size) return Dropped(MalformedHeader);
        if (*size == 0) return Dropped(NoContent);
        // Parsed as signed so that a negative size can be reported; `std::cmp_greater` compares by
        // value whatever the signedness.
        if (*size < 0 || std::cmp_greater(*size, MaxPayloadSize)) {
            return Dropped(fmt::format("header value of {} is out of range", *size));
        }
        _payloadSize = *size;
    }

    if (Pending().size() < *_payloadSize) return std::nullopt;
    // Clearing the size makes the next call look for a header.
    return DebugTcpFrame{.Payload = Take(*std::exchange(_payloadSize, std::nullopt)), .Fault = {}};
}

std::optional<DebugTcpFrame> DebugTcpFrame::Reader::Finish() {
    // Takes everything pending, so complete frames must be read with `Next` first.
    const std::size_t count = Take(std::string::npos).size();
    const std::optional<std::size_t> expected = std::exchange(_payloadSize, std::nullopt);
    if (!expected) return count > 0 ? std::optional(Dropped(MalformedHeader)) : std::nullopt;
    if (count == 0) return Dropped(NoContent);
    return Dropped(fmt::format("content length {} does not match header value of {}",
                               Counted(count, "byte", "bytes"), *expected));
}

}  // namespace Kovra
