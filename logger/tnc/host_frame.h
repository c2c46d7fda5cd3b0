// The KAM's host mode: FEND, a type letter, a port digit, a stream letter, the text, FEND. Nothing is escaped.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "platform/text.h"

namespace vesk::logger {

namespace host_frame {
inline constexpr std::string_view PacketCommand = "C1A";
inline constexpr std::string_view PacketData = "D1A";
inline constexpr std::string_view HfData = "D20";
/// Takes the KAM back to its terminal mode and resets it.
inline constexpr std::string_view Exit = "└X└░└C1AIN TERMINAL└░░░░░└C1ARESET└░░"_cp;
}  // namespace host_frame

std::string HostFrame(std::string_view header, std::string_view text);
/// A line for the cluster. Ctrl-C in front makes it a command to the KAM, Ctrl-D a frame with a header of its own.
std::string FrameTypedLine(std::string_view line);

/// The side of a TNC that a byte has come from.
enum class RadioPort { Unknown, Packet, Hf };

class HostFrameReader {
public:
    /// The port of a byte of text; nothing for the bytes of a header.
    std::optional<RadioPort> Read(char byte);

private:
    std::string header_;
};

}  // namespace vesk::logger
