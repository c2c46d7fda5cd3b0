/*
 * Turns a macro glyph into the text to send. Expand gathers the current values afresh for each
 * glyph, except for a QTC group, which TransmitQtcs takes from the QTC traffic, logs and shows on
 * the terminal screen. Some expansions have lasting effects, so a glyph should be expanded once,
 * when its text really goes out.
 */
#include "logger/transmit/macro_source.h"

namespace vesk::logger {

std::string MacroSource::Expand(char glyph) {
    if (glyph == macro::QtcGroup) return TransmitQtcs();
    std::string text = ExpandMacro(glyph, Values(), messages_);
    // Cleared only after the expansion has read it; a second such glyph finds no extra message.
    if (glyph == macro::ExtraMessage) qso_.progress.extra_message.reset();
    return text;
}

MacroValues MacroSource::Values() const {
    return {.own = tncs_.Setup().config.own,
            .own_zone = logbook_.Log().Header()[header_row::ZoneOrAge],
            .mode = tncs_.Mode(),
            .everyday = logbook_.IsEveryday(),
            .worked_call = qso_.call,
            .name = qso_.name,
            .worked_before = qso_.progress.earlier.before_count > 0,
            .qso_number = qso_.Number(),
            .start_time = qso_.start.hhmm,
            .previous_exchange = logbook_.PreviousExchange(),
            .next_call = qso_.next_call,
            .extra_message = qso_.progress.extra_message};
}

std::string MacroSource::TransmitQtcs() {
    if (logbook_.CurrentContest() != Contest::Waedc) return {};
    const std::optional<QtcGroup> group = qtc_.SendGroup(logbook_.Log(), qso_.call);
    // A short group gives a beep but is still sent; with no group there is the beep and no text.
    if (!group || group->IsShort()) screen_.Beep();
    if (!group) return {};

    if (group->replaces_another) copy_log_.Write({" --- QTC DELETED ---"});
    copy_log_.Write({Concat("QTC group= ", group->Heading(), "   Call= ", qso_.call, "   Time= ", qso_.start.hhmm,
                            " -- TRANSMIT QTCs --")});
    copy_log_.Write(group->lines);
    terminal_screen_.ShowQtcGroup(*group);
    return group->Text();
}

}  // namespace vesk::logger
