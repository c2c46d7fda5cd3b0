/*
 * Builds the PC from its devices, and turns four kinds of exception into an exit status; others
 * pass through to the caller. A `FinalWarning` or `PcError` is shown on the same `Pc` that the
 * program ran on.
 */
#include "platform/pc.h"

#include "platform/dialogue.h"

namespace vesk {
namespace {

/// Waits for a key, because a parent program would draw over the message at once.
void ShowFailure(Pc& pc, const PcError& error) {
    pc.screen.Beep();
    pc.screen.SetColour(colour::Normal);
    // A line end on row 25 scrolls rows 1-24, so the message starts on a fresh row 24.
    pc.screen.MoveTo(ScreenRows, 1);
    pc.screen.PrintLine();
    const std::string message = Concat("ERROR", NumText(static_cast<int>(error.Code())), ": ", error.what());
    for (const std::string& line : BrokenAtBlanks(message, ScreenColumns)) pc.screen.PrintLine(line, colour::Warning);
    pc.screen.Print("Press any key.");
    pc.keyboard.WaitForKey();
}

}  // namespace

Pc::Pc(Host& host, Drives start_drives)
    : screen(host),
      keyboard(host, screen),
      clock(host),
      drives(std::move(start_drives)),
      ports(host, drives),
      commands(host, screen, drives, ports) {}

ExitStatus RunToEnd(const Program& program, Pc& pc, const std::string& tail) {
    try {
        // In a tail of blanks the search finds `npos`; `min` makes that the length before the cast
        // to int, and the program gets an empty text.
        return program(pc, Mid(tail, static_cast<int>(std::min(tail.find_first_not_of(' '), tail.size())) + 1));
    } catch (const HangUp&) {
        return ExitStatus::Done;
    } catch (const EndOfRun& end) {
        return end.status;
    } catch (const FinalWarning& warning) {
        return FailAfter(
            [&] { WarnUntilEnter(pc, warning.message, warning.colour.value_or(pc.screen.CurrentColour())); });
    } catch (const PcError& error) {
        return FailAfter([&] { ShowFailure(pc, error); });
    }
}

}  // namespace vesk
