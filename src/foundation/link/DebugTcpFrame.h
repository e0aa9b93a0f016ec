#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace Kovra {

/// The framing of the file-server link and the battle link: the payload's length in decimal
/// digits, a colon, and the payload.
struct DebugTcpFrame {
    /// A peer's header is not trusted beyond these.
    static constexpr std::size_t MaxHeaderSize = 32;
    static constexpr std::size_t MaxPayloadSize = 16 << 20;

    /// Cuts a stream into frames, however it was split on the way. After a bad header it goes on
    /// with the next byte.
    class Reader {
    public:
        void Append(std::string_view bytes);
        /// None until a whole frame, or a whole bad header, has been appended.
        std::optional<DebugTcpFrame> Next();
        /// For the end of the stream, once `Next` has given none: the frame that was cut off, if
        /// any.
        std::optional<DebugTcpFrame> Finish();

    private:
        std::string_view Pending() const { return std::string_view(_bytes).substr(_takenCount); }
        std::string Take(std::size_t count);

        std::string _bytes;
        /// These are only erased by the next `Append`: a long run of bad headers must stay cheap.
        std::size_t _takenCount = 0;
        /// Known from the end of a header to the end of its payload.
        std::optional<std::size_t> _payloadSize;
    };

    static std::string Encode(std::string_view payload);

    std::string Payload;
    /// Why the frame is to be dropped; empty for a good one, whose payload is never empty.
    std::string Fault;
};

}  // namespace Kovra
