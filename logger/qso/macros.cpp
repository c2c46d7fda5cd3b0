/*
 * Turns a macro character of a message into the text that it stands for, using the station and QSO
 * values that the caller has gathered. ExpandMacro chooses by character and leaves the longer
 * cases to the helpers above it. Nothing is stored between calls, and the result is not expanded
 * again here.
 */
#include "logger/qso/macros.h"

namespace vesk::logger {
namespace {

// The call always ends in a blank; in the three AMTOR submodes the selcal follows in brackets,
// with a blank of its own.
std::string OwnCallText(const MacroValues& values) {
    const Submode submode = values.mode.submode;
    const bool amtor = submode == Submode::Amtor || submode == Submode::AmtorFec || submode == Submode::AmtorBroadcast;
    return Concat(values.own.call, ' ', amtor ? Concat('(', values.own.selcal, ") ") : "");
}

/// In CW the long digits are cut short.
std::string QsoNumberText(const MacroValues& values) {
    // Number 19 is padded to "019", which goes out as "TAN" in CW and unchanged in other modes.
    std::string digits = ZeroPadded(values.qso_number, 3);
    if (values.mode.main != MainMode::Cw) return digits;
    for (char& digit : digits) digit = digit == '0' ? 'T' : digit == '9' ? 'N' : digit == '1' ? 'A' : digit;
    return digits;
}

// Without a name a single blank is left, so the words on either side stay apart.
std::string NameText(const MacroValues& values) { return values.name ? Concat(' ', *values.name, ' ') : " "; }

// Gives nothing at all without a name. Only the name macro is replaced within the message; its
// other characters are copied as they stand.
std::string NameMessageText(const MacroValues& values, const MessageFile& messages) {
    std::string text;
    if (!values.name) return text;
    for (const char c : messages[Item::NameMessage]) text += c == macro::Name ? NameText(values) : Chr(c);
    return text;
}

}  // namespace

std::string ExpandMacro(char glyph, const MacroValues& values, const MessageFile& messages) {
    switch (glyph) {
        case macro::PreviousExchange: return values.previous_exchange;
        case macro::OwnCall: return OwnCallText(values);
        case macro::WorkedCall: return values.worked_call + ' ';
        case macro::QsoNumber: return QsoNumberText(values);
        case macro::Time: return values.start_time;
        case macro::NewLine: return Chr(ascii::Cr);
        case macro::Name: return NameText(values);
        case macro::Report: return values.mode.rst_sent + (values.everyday ? " " : "");
        case macro::CallDeCall: return values.worked_call + " DE " + OwnCallText(values);
        case macro::NameMessage: return NameMessageText(values, messages);
        case macro::ExtraMessage: return values.extra_message ? ' ' + messages[*values.extra_message] : " ";
        case macro::BeforeMessage: return values.worked_before ? messages[Item::BeforeMessage] : " ";
        case macro::ZoneOrAge: return values.own_zone;
        case macro::NextCallDeCall: return values.next_call + " DE " + OwnCallText(values);
        // A character without a case here expands to nothing.
        default: return {};
    }
}

}  // namespace vesk::logger
