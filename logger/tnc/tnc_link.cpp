/*
 * Moves bytes between the TNC ports and a single listener. Send polls both ports before each byte
 * that it writes, so the listener can run in the middle of a text. Read and Write turn a PcError
 * into a count, while one thrown in Open reaches the caller.
 */
#include "logger/tnc/tnc_link.h"

#include <algorithm>

namespace vesk::logger {
namespace {

constexpr int MostFaults = 10'000;

}  // namespace

void TncLink::Open(TncId tnc) {
    const TncBlock& block = setup_.Block(tnc);
    const bool sound_card = block.type == TncType::SoundCard;
    pc_.screen.PrintLine(sound_card ? block.header : block.PortSpec());
    ports_[tnc] = sound_card ? pc_.ports.OpenFossil() : pc_.ports.OpenCom(block.PortSpec());
    if (sound_card) Read(tnc);  // the modem program has been running with nobody listening
}

void TncLink::PollTncs() {
    if (!listener_) return;
    // The order is fixed before the first read, so a listener that changes the active TNC does not
    // alter this round.
    for (const TncId tnc : {state_.active, Other(state_.active)}) {
        if (const std::string bytes = Read(tnc); !bytes.empty()) listener_(tnc, bytes);
    }
}

void TncLink::Send(TncId tnc, std::string_view text) {
    for (const char byte : text) {
        if (byte == command_glyph::Pause) {
            pc_.clock.Pause();
        } else {
            PollTncs();
            Write(tnc, {&byte, 1});
        }
    }
}

void TncLink::Write(TncId tnc, std::string_view bytes) {
    try {
        // Bytes for a TNC whose port has not been opened are dropped without being counted.
        if (ports_[tnc]) ports_[tnc]->Write(bytes);
    } catch (const PcError& error) {
        Count(error);
    }
}

std::string TncLink::Read(TncId tnc) {
    try {
        return ports_[tnc] ? ports_[tnc]->Read() : "";
    } catch (const PcError& error) {
        Count(error);
        return {};
    }
}

void TncLink::Count(const PcError& error) {
    // Whatever is not a buffer overflow counts as an I/O error, and either count stays at 10,000
    // once it gets there.
    int& count = error.Code() == ErrorCode::BufferOverflow ? faults_.overflows : faults_.io_errors;
    count = std::min(count + 1, MostFaults);
}

}  // namespace vesk::logger
