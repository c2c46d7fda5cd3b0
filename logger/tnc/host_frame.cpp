/*
 * Wraps text in host mode frames for sending, and finds the port of received text from the header
 * that came before it.
 */
#include "logger/tnc/host_frame.h"

#include "logger/records/station_config.h"

namespace vesk::logger {
namespace {

using command_glyph::Fend;

constexpr int HeaderLength = 4;
constexpr int PortPosition = 3;

}  // namespace

std::string HostFrame(std::string_view header, std::string_view text) { return Concat(Fend, header, text, Fend); }

std::string FrameTypedLine(std::string_view line) {
    if (line.starts_with(ascii::CtrlD)) return HostFrame("", line.substr(1));
    if (line.starts_with(ascii::CtrlC)) return HostFrame(host_frame::PacketCommand, line.substr(1));
    return HostFrame(host_frame::PacketData, Concat(line, ascii::Cr));
}

std::optional<RadioPort> HostFrameReader::Read(char byte) {
    // A closing FEND also starts a header, so it is never taken for text. After FEND, "D", "2",
    // "0" the header is full, and the bytes from the fifth on belong to HF.
    if (byte == Fend) header_.clear();
    if (Length(header_) < HeaderLength) {
        header_ += byte;
        return std::nullopt;
    }
    const char port = CharAt(header_, PortPosition);
    return port == '1' ? RadioPort::Packet : port == '2' ? RadioPort::Hf : RadioPort::Unknown;
}

}  // namespace vesk::logger
