/*
 * Leads received bytes to the HF, second or packet window. Receive finds the port in the way the
 * TNC's type requires, WindowFor picks the window, and Show filters the byte and stores it,
 * leaving line ends to EndLine. Setup, link state and mode are held by reference and read as bytes
 * arrive, so they must outlive the receiver.
 */
#include "logger/tnc/receiver.h"

namespace vesk::logger {
namespace {

constexpr bool IsLineEnd(char byte) { return byte >= ascii::Lf && byte <= ascii::Cr; }

constexpr bool IsAlwaysShown(char byte) {
    return byte >= ' ' || byte == ascii::Esc || byte == ascii::CtrlC || byte == ascii::CtrlD;
}

}  // namespace

void Receiver::Receive(TncId from, std::string_view bytes, bool on_cluster_screen) {
    const auto show = [&](char byte, RadioPort port) { Show(byte, port, WindowFor(from, port, on_cluster_screen)); };
    for (const char byte : bytes) {
        switch (setup_.Block(from).type) {
            case TncType::KamHost:
                // Header bytes give no port and are not shown.
                if (const std::optional<RadioPort> port = host_frames_.Read(byte)) show(byte, *port);
                break;
            case TncType::DualPort: {
                // The parser knows CR as the only line end, so LF and the codes between them are
                // turned into it.
                const auto [port, text] = port_parser_.Read(IsLineEnd(byte) ? ascii::Cr : byte);
                // In command mode the text consists of answers to commands and goes to the packet
                // window, whatever port was last announced.
                for (const char passed : text) show(passed, link_.command_mode ? RadioPort::Packet : port);
                break;
            }
            case TncType::SoundCard:
                if (IsModemText(byte)) show(byte, RadioPort::Hf);
                break;
            default: show(byte, RadioPort::Hf);
        }
    }
}

bool Receiver::IsModemText(char byte) {
    const StatusFilter::Kind kind = status_filter_.Read(byte);
    // A new group replaces one that has not been fetched yet.
    if (kind == StatusFilter::Kind::GroupStart) tuning_.clear();
    if (kind == StatusFilter::Kind::GroupStart || kind == StatusFilter::Kind::TuningMark) tuning_ += byte;
    return kind == StatusFilter::Kind::Text;
}

Receiver::Window Receiver::WindowFor(TncId from, RadioPort port, bool on_cluster_screen) const {
    if (port == RadioPort::Packet) return Window::Packet;
    // Without a packet port of its own the cluster takes a whole TNC.
    const bool on_packet = !setup_.HasPacketPort() && (link_.packet != PacketState::Hf || on_cluster_screen);
    if (from != link_.active) return on_packet ? Window::Packet : Window::Second;
    // With two TNCs the active one keeps the HF window even while the cluster is in use; a single
    // TNC moves to the packet window.
    return on_packet && !setup_.HasTnc2() ? Window::Packet : Window::Hf;
}

void Receiver::Show(char byte, RadioPort port, Window window) {
    if (IsLineEnd(byte)) return EndLine(port, window);
    // Comes before the filter, which would drop the control code. PacketWindow also looks for this
    // glyph to check a spot.
    if (byte == ascii::Bell) byte = BellGlyph;
    const bool controls_shown =
        (window == Window::Hf && IsFullAscii(mode_.submode)) || (setup_.IsDualPort() && link_.command_mode);
    // Backspace passes here only where control codes are shown, so in plain RTTY it never reaches
    // the HF window.
    if (!IsAlwaysShown(byte) && !controls_shown) return;

    if (window == Window::Packet) {
        packet_.Append(byte);
    } else if (window == Window::Hf && byte == ascii::Backspace) {
        hf_.Backspace();
    } else {
        // In Baudot the bell and the apostrophe share a code.
        (window == Window::Hf ? hf_ : second_).Append(byte == BellGlyph ? '\'' : byte);
    }
}

void Receiver::EndLine(RadioPort port, Window window) {
    if (window == Window::Packet) {
        // The line stays current until the next character, when PacketWindow stores or drops it.
        packet_.Text().EndLine();
    } else if (window == Window::Second) {
        second_.Append("·"_ch);  // its three lines would be gone too soon
    } else if (port != RadioPort::Unknown) {
        hf_.EndLine();
    }
}

}  // namespace vesk::logger
