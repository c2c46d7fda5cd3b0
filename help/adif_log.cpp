#include "help/adif_log.h"

#include <algorithm>
#include <chrono>
#include <utility>
#include <variant>

namespace vesk::help {
namespace {

// By band digit.
constexpr std::string_view BandNames[] = {"160M", "80M", "40M", "20M", "30M", "15M", "10M", "17M", "12M", "6M"};
constexpr int BandOrModeFieldWidth = 12;

struct AdifMode {
    std::string_view mode, submode;
};
// By mode digit. No mode has the digit 0, and a row that holds it passes for CW.
constexpr AdifMode ExportedModes[] = {{"", ""},    {"CW", ""},  {"SSB", ""},     {"PSK", "PSK31"}, {"RTTY", ""},
                                      {"TOR", ""}, {"PAC", ""}, {"TOR", "GTOR"}, {"HELL", ""}};

struct ImportedMode {
    std::string_view mode;
    std::string_view submode;  ///< empty for any
    Mode suite_mode;
};
// The modes as other loggers name them: ADIF's modes with any of their submodes, the MODE values that ADIF still takes
// from older files, SSB by its sidebands, and the names that this suite wrote before (ATOR, PTOR). The first that
// fits counts: only TOR's submode tells G-TOR from AMTOR.
constexpr ImportedMode ImportedModes[] = {
    {"CW", "", Mode::Cw},         {"PCW", "", Mode::Cw},

    {"SSB", "", Mode::Ssb},       {"USB", "", Mode::Ssb},        {"LSB", "", Mode::Ssb},

    {"PSK", "", Mode::Psk31},     {"PSK31", "", Mode::Psk31},    {"PSK63", "", Mode::Psk31},
    {"PSK63F", "", Mode::Psk31},  {"PSK125", "", Mode::Psk31},   {"PSK250", "", Mode::Psk31},
    {"PSK10", "", Mode::Psk31},   {"PSKFEC31", "", Mode::Psk31}, {"PSKAM10", "", Mode::Psk31},
    {"PSKAM31", "", Mode::Psk31}, {"PSKAM50", "", Mode::Psk31},  {"QPSK31", "", Mode::Psk31},
    {"QPSK63", "", Mode::Psk31},  {"QPSK125", "", Mode::Psk31},  {"QPSK250", "", Mode::Psk31},
    {"FSK31", "", Mode::Psk31},

    {"RTTY", "", Mode::Rtty},     {"ASCI", "", Mode::Rtty},

    {"TOR", "GTOR", Mode::Gtor},  {"GTOR", "", Mode::Gtor},

    {"TOR", "", Mode::Amtor},     {"AMTORFEC", "", Mode::Amtor}, {"ATOR", "", Mode::Amtor},

    {"PAC", "", Mode::Pactor},    {"PAC2", "", Mode::Pactor},    {"PAC3", "", Mode::Pactor},
    {"PTOR", "", Mode::Pactor},

    {"HELL", "", Mode::Hell},     {"FMHELL", "", Mode::Hell},    {"FSKHELL", "", Mode::Hell},
    {"HELL80", "", Mode::Hell},   {"HFSK", "", Mode::Hell},      {"PSKHELL", "", Mode::Hell},
};

constexpr Field ExportedExchange{qso_row::Exchange.first, 68};
constexpr int LongestCall = qso_row::Call.Width() + qso_row::CallOverflow.Width();

// Within an ADIF date and time.
constexpr Field Year{1, 4};
constexpr Field YearOfCentury{3, 4};
constexpr Field Month{5, 6};
constexpr Field Day{7, 8};
constexpr Field HourAndMinute{1, 4};
constexpr Field Hour{1, 2};
constexpr Field Minute{3, 4};
constexpr Field Second{5, 6};

int DigitIn(const LogRow& row, Field column) { return WholeVal(row[column]); }

/// An ADI file holds ASCII alone.
std::string AsciiIn(const LogRow& row, Field column) { return ToAscii(row[column]); }

std::string DateField(const LogRow& row) {
    const std::string date = ToAscii(FullYear(row) + row[qso_row::Month] + row[qso_row::Day]);
    return Concat("<QSO_DATE:", std::to_string(date.size()), ":D>", date);
}

std::string BandField(const LogRow& row) {
    return LeftJustified(AdifField("BAND", BandNames[DigitIn(row, qso_row::BandDigit)]), BandOrModeFieldWidth);
}

std::string ModeField(const LogRow& row) {
    const int digit = std::max(DigitIn(row, qso_row::ModeDigit), static_cast<int>(Mode::Cw));
    if (digit >= Length(ExportedModes)) return Blanks(4);
    const auto& [mode, submode] = ExportedModes[digit];
    if (submode.empty()) return LeftJustified(AdifField("MODE", mode), BandOrModeFieldWidth);
    return Concat(AdifField("MODE", mode), ' ', AdifField("SUBMODE", submode));
}

/// NAME takes one blank more than the name: the one before a contest exchange, or the one behind an everyday name.
std::string NameField(const LogRow& row, std::string_view name_prefix) {
    const std::string name = AsciiIn(row, ExportedExchange);
    return Concat("<NAME:", std::to_string(Length(name) + 1), '>', name_prefix, name);
}

std::string_view QslState(const LogRow& row, char wanted) {
    const char flag = Lower(row.At(qso_row::QslFlag));
    return flag == wanted || flag == qsl_flag::Both ? "Y" : "N";
}

/// A report that the row does not hold has no field.
std::string ReportField(const LogRow& row, std::string_view tag, Field column) {
    return IsBlank(row[column]) ? "" : AdifField(tag, AsciiIn(row, column));
}

std::string RecordOf(const LogRow& row, std::string_view name_prefix) {
    const std::string fields[] = {
        AdifField("CALL", LeadingRun(ToAscii(FullCall(row)))),
        DateField(row),
        AdifField("TIME_ON", AsciiIn(row, qso_row::StartTime) + "00"),
        ModeField(row),
        BandField(row),
        ReportField(row, "RST_SENT", qso_row::RstSent),
        ReportField(row, "RST_RCVD", qso_row::RstReceived),
        NameField(row, name_prefix),
        AdifField("QSL_SENT", QslState(row, qsl_flag::Sent)),
        AdifField("QSL_RCVD", QslState(row, qsl_flag::Received)),
    };
    std::string record;
    for (const std::string& field : fields) {
        if (!field.empty()) record += field + ' ';
    }
    return record + "<EOR>";
}

/// Nothing for a line that is not as long as a row.
std::optional<char> MarkerOf(const Lines& log, std::size_t index) {
    if (index >= log.size() || Length(log[index]) != LogRow::Width) return std::nullopt;
    return LogRow{log[index]}.At(qso_row::Marker);
}

bool IsUtf8(std::string_view text) {
    while (!text.empty()) {
        if (!code_page::TakeUtf8(text)) return false;
    }
    return true;
}

/// A value as a log row may hold it. Other loggers write names in UTF-8; a value that is no UTF-8 stays in its one byte
/// a character, whose code page the whole file tells (`CodePageVotes`).
std::string Cleaned(const std::string& value) {
    std::string text = IsUtf8(value) ? NearestFromUtf8(value).text : value;
    std::ranges::replace_if(text, IsControl, ' ');
    return Trim(text);
}

bool IsAmong(std::u32string_view characters, char32_t character) {
    return characters.find(character) != std::u32string_view::npos;
}

/// A letter of a name, also one of the letters with a mark that a name in the Latin alphabet holds.
bool IsNameLetter(char32_t character) {
    constexpr char32_t FirstMarked = U'À';
    constexpr char32_t LastMarked = U'\u024F';
    constexpr std::u32string_view Signs = U"×÷";
    if (character < ascii::Delete) return IsLetter(static_cast<char>(character));
    return character >= FirstMarked && character <= LastMarked && !IsAmong(Signs, character);
}

/// A capital with a mark, of those that either code page holds.
bool IsMarkedCapital(char32_t character) {
    constexpr char32_t FirstSmall = U'ß';
    return (IsNameLetter(character) && character >= U'À' && character < FirstSmall) || IsAmong(U"ŠŒŽŸ", character);
}

bool IsSmallLetter(char32_t character) {
    if (character < ascii::Delete) return character >= U'a' && character <= U'z';
    return (IsNameLetter(character) && character >= U'ß' && character <= U'ÿ') || IsAmong(U"šœžƒ", character);
}

bool IsCapital(char32_t character) { return (character >= U'A' && character <= U'Z') || IsMarkedCapital(character); }

/// What a character of a name is odd beside: a small letter before it for a capital with a mark ("Gisèle" is no
/// "GisŠle"), a capital on each side for a small letter with a mark ("MÜLLER" is no "MšLLER"), nothing for any other
/// letter, a dash or a no-break space, two letters for a quote (but for the apostrophe of O’Brien), a letter before it
/// for a low quote, which only opens one ("René" is no "Ren‚"), a letter for any other sign. A byte that the code page
/// leaves unused is odd anywhere.
bool IsOddIn(std::u32string_view text, std::size_t at) {
    constexpr std::u32string_view FreeSigns = U"–—\u00A0";
    constexpr std::u32string_view Quotes = U"‘‚‛“”„‟«»‹›";
    constexpr std::u32string_view LowQuotes = U"‚„";
    constexpr char32_t Unused = U'\uFFFD';
    const char32_t character = text[at];
    const bool letter_before = at > 0 && IsNameLetter(text[at - 1]);
    const bool letter_after = at + 1 < text.size() && IsNameLetter(text[at + 1]);
    if (character == Unused) return true;
    if (IsMarkedCapital(character)) return at > 0 && IsSmallLetter(text[at - 1]);
    if (IsNameLetter(character)) {
        return character > ascii::Delete && IsSmallLetter(character) && at > 0 && IsCapital(text[at - 1]) &&
               at + 1 < text.size() && IsCapital(text[at + 1]);
    }
    if (IsAmong(FreeSigns, character) || character == U'’') return false;
    if (IsAmong(LowQuotes, character) && letter_before) return true;
    if (IsAmong(Quotes, character)) return letter_before && letter_after;
    return letter_before || letter_after;
}

/// How many characters beyond ASCII are odd where they stand when the bytes are read as `reading` gives them.
std::int64_t OddCharacters(std::string_view value, char32_t (*reading)(char)) {
    std::u32string text;
    for (const char byte : value) text += reading(byte);
    std::int64_t odd = 0;
    for (std::size_t at = 0; at < text.size(); ++at) {
        if (value[at] > ascii::Delete && IsOddIn(text, at)) ++odd;
    }
    return odd;
}

char32_t CodePage437Character(char byte) { return code_page::Glyphs[byte]; }

/// The code page of the values of a file that are no UTF-8. Windows loggers write Windows-1252, and only DOS programs
/// (this one too, before it wrote ASCII) code page 437. A byte alone seldom tells them apart: 92h is the apostrophe of
/// O’Brien in one and Æ in the other. What stands beside it does: "J\x94rg" puts a quote between two letters in
/// Windows-1252, "J\xF6rg" a sign in code page 437. The file is read in the code page in which fewer of its characters
/// are odd, and where both read as well in Windows-1252, which far more loggers write.
class CodePageVotes {
public:
    /// False for a value in UTF-8, and for no value.
    bool Count(const AdifRecord& record, const std::string& tag) {
        const auto found = record.find(tag);
        if (found == record.end() || IsUtf8(found->second)) return false;
        odd_in_dos_ += OddCharacters(found->second, CodePage437Character);
        odd_in_windows_ += OddCharacters(found->second, Windows1252Character);
        return true;
    }

    bool IsCodePage437() const { return odd_in_dos_ < odd_in_windows_; }

private:
    std::int64_t odd_in_dos_ = 0;
    std::int64_t odd_in_windows_ = 0;
};

/// Which values of a QSO were taken in one byte a character.
struct SingleByteValues {
    bool call = false;
    bool name = false;
};

/// The number of names that lost letters, which the log shows as "?".
int ReadAsWindows1252(std::vector<LogRow>& qsos, const std::vector<SingleByteValues>& single_byte) {
    int names_with_lost_letters = 0;
    for (std::size_t n = 0; n < qsos.size(); ++n) {
        LogRow& qso = qsos[n];
        const auto convert = [&qso](Field field) {
            const NearestText nearest = NearestFromWindows1252(qso[field]);
            qso.Set(field, nearest.text);
            return nearest.lost > 0;
        };
        if (single_byte[n].call) {
            convert(qso_row::Call);
            convert(qso_row::CallOverflow);
        }
        if (single_byte[n].name && convert(qso_row::Exchange)) ++names_with_lost_letters;
    }
    return names_with_lost_letters;
}

/// A name in UTF-8 with letters that the code page holds in no form.
bool LosesLetters(const AdifRecord& record) {
    const auto found = record.find("NAME");
    return found != record.end() && IsUtf8(found->second) && NearestFromUtf8(found->second).lost > 0;
}

bool IsDigits(std::string_view text) { return std::ranges::all_of(text, IsDigit); }

/// What the digits of a field say; a field beyond the end of the text says 0.
unsigned NumberIn(std::string_view digits, Field field) {
    unsigned number = 0;
    for (const char digit : digits.substr(std::min<std::size_t>(digits.size(), field.first - 1), field.Width())) {
        number = 10 * number + static_cast<unsigned>(digit - '0');
    }
    return number;
}

/// yyyymmdd, a day of the calendar in the century that a row's two digits of the year give (see `FullYear`).
bool IsRealDay(std::string_view date) {
    constexpr unsigned FirstYear = 1951;
    constexpr unsigned LastYear = 2050;
    if (Length(date) != Day.last || !IsDigits(date)) return false;
    const unsigned year = NumberIn(date, Year);
    return year >= FirstYear && year <= LastYear &&
           std::chrono::year_month_day{std::chrono::year{static_cast<int>(year)},
                                       std::chrono::month{NumberIn(date, Month)}, std::chrono::day{NumberIn(date, Day)}}
               .ok();
}

/// HHMM or HHMMSS.
bool IsTimeOfDay(std::string_view time) {
    constexpr unsigned Hours = 24;
    constexpr unsigned Minutes = 60;
    if ((Length(time) != Minute.last && Length(time) != Second.last) || !IsDigits(time)) return false;
    return NumberIn(time, Hour) < Hours && NumberIn(time, Minute) < Minutes && NumberIn(time, Second) < Minutes;
}

std::string KeyOf(std::string_view name) { return Upper(Left(name, 3)); }

std::optional<char> BandDigitOf(std::string_view name) {
    const auto found = std::ranges::find(BandNames, KeyOf(name), KeyOf);
    if (name.empty() || found == std::end(BandNames)) return std::nullopt;
    return static_cast<char>('0' + (found - std::begin(BandNames)));
}

std::optional<char> ModeDigitOf(std::string_view mode, std::string_view submode) {
    const auto fits = [mode = Upper(mode), submode = Upper(submode)](const ImportedMode& imported) {
        return imported.mode == mode && (imported.submode.empty() || imported.submode == submode);
    };
    const auto found = std::ranges::find_if(ImportedModes, fits);
    if (found == std::end(ImportedModes)) return std::nullopt;
    return Digit(found->suite_mode);
}

/// Why a record is left out.
struct Reason {
    explicit Reason(std::string text, std::string others = {}) : text(std::move(text)), others(std::move(others)) {}

    std::string text;
    /// For a reason that names a value of the record: the reason of those records whose values find no more room.
    std::string others;
};

Reason UnknownValue(std::string_view tag, std::string_view value) {
    constexpr int LongestShown = 12;
    if (value.empty()) return Reason{Concat("no ", tag)};
    return Reason{Concat("unknown ", tag, ' ', Upper(Left(value, LongestShown))), Concat("other unknown ", tag)};
}

/// The row would cut it.
Reason TooLong(std::string_view tag, int most) {
    return Reason{Concat(tag, " longer than ", std::to_string(most), " characters")};
}

char QslFlagOf(bool sent, bool received) {
    if (sent) return Upper(received ? qsl_flag::Both : qsl_flag::Sent);
    return received ? Upper(qsl_flag::Received) : qsl_flag::None;
}

/// Empty when the record has no such field, or one that holds nothing to show.
std::string ValueIn(const AdifRecord& record, const std::string& tag) {
    const auto found = record.find(tag);
    return found == record.end() ? "" : Cleaned(found->second);
}

/// The QSO, or the reason why the log cannot hold it. A record holds what its own fields say, and nothing of the one
/// before.
std::variant<LogRow, Reason> QsoOf(const AdifRecord& record) {
    const auto value = [&record](const std::string& tag) { return ValueIn(record, tag); };
    const std::string call = value("CALL");
    const std::string band_name = value("BAND");
    const std::string mode_name = value("MODE");
    const std::string date = value("QSO_DATE");
    const std::string time = value("TIME_ON");
    const std::optional<char> band = BandDigitOf(band_name);
    const std::optional<char> mode = ModeDigitOf(mode_name, value("SUBMODE"));
    if (call.empty()) return Reason{"no CALL"};
    if (Length(call) > LongestCall) return TooLong("CALL", LongestCall);
    if (!band) return UnknownValue("BAND", band_name);
    if (!mode) return UnknownValue("MODE", mode_name);
    if (date.empty()) return Reason{"no QSO_DATE"};
    if (time.empty()) return Reason{"no TIME_ON"};
    if (!IsRealDay(date)) return Reason{"bad QSO_DATE"};
    if (!IsTimeOfDay(time)) return Reason{"bad TIME_ON"};

    const auto is_yes = [&](const std::string& tag) { return Upper(value(tag)).starts_with('Y'); };
    LogRow row;
    row.Set(qso_row::Date, Day.In(date) + Month.In(date) + YearOfCentury.In(date));
    row.Set(qso_row::StartTime, HourAndMinute.In(time));
    row.Set(qso_row::EndTime, HourAndMinute.In(time));
    SetFullCall(row, Upper(call));
    row.Set(qso_row::RstSent, value("RST_SENT"));
    row.Set(qso_row::RstReceived, value("RST_RCVD"));
    row.Set(qso_row::BandDigit, *band);
    row.Set(qso_row::ModeDigit, *mode);
    row.Set(qso_row::QslFlag, QslFlagOf(is_yes("QSL_SENT"), is_yes("QSL_RCVD")));
    row.Set(qso_row::Exchange, value("NAME"));
    row.Set(qso_row::Marker, UsedMarker);
    return row;
}

}  // namespace

std::optional<Export> ExportLog(const Lines& log) {
    if (MarkerOf(log, 0) != UsedMarker) return std::nullopt;
    // The blank keeps a contest exchange from being taken for a name.
    const bool everyday = LogRow{log.front()}.At(header_row::ContestChar) == ContestChar(Contest::Everyday);
    const std::string_view name_prefix = everyday ? "" : " ";

    Export result;
    std::size_t index = 1;
    for (; MarkerOf(log, index) == UsedMarker; ++index) {
        result.records.push_back(RecordOf(LogRow{log[index]}, name_prefix));
    }
    const std::optional<char> marker = MarkerOf(log, index);
    result.complete = marker == FreeMarker || (marker && MarkerOf(log, index + 1) != UsedMarker);
    return result;
}

Import ImportRecords(AdifReader& reader) {
    // The records that the merge of VESKUTIL ADD would refuse are not written at all.
    const std::string beyond = Concat("more than the ", std::to_string(MostMergedQsos), " QSOs that a merge takes");
    Import result;
    CodePageVotes votes;
    std::vector<SingleByteValues> single_byte;
    while (const std::optional<AdifRecord> record = reader.Next()) {
        ++result.records;
        const SingleByteValues values{votes.Count(*record, "CALL"), votes.Count(*record, "NAME")};
        auto outcome = QsoOf(*record);
        LogRow* const row = std::get_if<LogRow>(&outcome);
        if (!row) {
            const auto& [text, others] = std::get<Reason>(outcome);
            // However many values the file holds, it names no more than these.
            const bool has_room = Length(result.left_out) < MostReasons || result.left_out.contains(text);
            ++result.left_out[has_room || others.empty() ? text : others];
        } else if (Length(result.qsos) == MostMergedQsos) {
            ++result.left_out[beyond];
        } else {
            row->SetNumber(qso_row::QsoNumber, Length(result.qsos) + 1);
            result.qsos.push_back(*row);
            single_byte.push_back(values);
            if (LosesLetters(*record)) ++result.names_with_lost_letters;
        }
    }
    if (!votes.IsCodePage437()) result.names_with_lost_letters += ReadAsWindows1252(result.qsos, single_byte);
    if (reader.Unfinished().contains("CALL")) ++result.left_out["no <EOR> at the end of the file"];
    return result;
}

LogRow LegendRow(std::string_view own_call) {
    LogRow legend{"ddmmyyt-on              rst    rst    bmq  Name + QTH e.t.c.             nnnn*"};
    legend.Set(header_row::OwnCall, own_call);
    return legend;
}

Lines ImportedLog(const LogRow& legend, const std::vector<LogRow>& qsos) {
    constexpr int FewestFreeRows = 10;
    constexpr int LongestShortLog = 490;
    constexpr int RowsOfShortLog = 503;

    Lines log = {std::string{legend.Text()}};
    for (const LogRow& qso : qsos) log.emplace_back(qso.Text());
    const int rows = Length(qsos) <= LongestShortLog ? RowsOfShortLog : Length(log) + FewestFreeRows;
    log.resize(static_cast<std::size_t>(rows), RightJustified(Chr(FreeMarker), LogRow::Width));
    return log;
}

}  // namespace vesk::help
