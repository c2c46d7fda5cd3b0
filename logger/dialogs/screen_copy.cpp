/*
 * Collects the text of the receive windows into one list of lines and appends it to the copy log,
 * then shows on the screen whether that worked. Both entry points build the list with Add and end
 * in Write, so a copy of two windows is still one append with one message.
 */
#include "logger/dialogs/screen_copy.h"

namespace vesk::logger {
namespace {

void Add(Lines& copy, std::string heading, const TextWindow& window) {
    copy.push_back(std::move(heading));
    copy.insert(copy.end(), window.Finished().begin(), window.Finished().end());
    // The current line is not part of Finished() and has to be added by itself.
    copy.push_back(window.Current());
}

void Write(Pc& pc, CopyLog& copy_log, const Lines& copy) {
    const bool written = copy_log.Write(copy);
    pc.screen.PrintAt(15, 56, written ? "     ** COPY-SCR DONE **" : "   ** COPY-SCR FAILED **",
                      written ? colour::Normal : colour::Warning);
    pc.clock.Pause();
}

}  // namespace

void CopyHfWindowsToLog(Pc& pc, CopyLog& copy_log, Receiver& windows, std::string_view worked_call) {
    Lines copy;
    Add(copy, Concat("---COPY QSO-SCR1---", pc.clock.ClockTime(), " Call= ", worked_call), windows.Hf());
    Add(copy, "---COPY QSO-SCR2---", windows.Second());
    Write(pc, copy_log, copy);
}

void CopyPacketWindowToLog(Pc& pc, CopyLog& copy_log, Receiver& windows) {
    Lines copy;
    Add(copy, "----COPY PACKET SCR----", windows.Packet().Text());
    Write(pc, copy_log, copy);
}

}  // namespace vesk::logger
