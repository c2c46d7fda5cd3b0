/*
 * Builds small input files for the tests: a log, prefix, WPX and name lists, message rows and a
 * station configuration. Each writer collects its records as Lines and hands them to Drives in one
 * go, so a record's place in the list is its place in the file, and filler records bring the lists
 * to their length. WriteSampleFolder writes one of each and puts the same contest into the log
 * header and the flag line of the messages.
 */
#include "tests/support/samples.h"

#include <ostream>

#include "logger/records/name_file.h"
#include "logger/records/prefix_file.h"
#include "logger/records/wpx_file.h"

namespace vesk::test {
namespace {

// A block is always 12 lines: the header, the start line and one line for each submode 0-9, with
// 13 placeholders such as "<3.7>" in each.
Lines TncBlockOf(std::string header) {
    Lines lines = {std::move(header), Concat("-<START>│»"_cp)};
    for (int submode = 0; submode < 10; ++submode) {
        std::string line = "-";
        for (int n = 1; n <= 13; ++n) line += Concat('<', std::to_string(submode), '.', std::to_string(n), ">│"_cp);
        lines.push_back(line + command_glyph::EndMark);
    }
    return lines;
}

// A sound card ignores the port. Both forms are padded to the field's width, so that what follows
// in the header keeps its column.
std::string PortSpecOf(TncType type, char port) {
    const std::string spec =
        type == TncType::SoundCard ? Concat("dsp8:-╨"_cp) : Concat("COM", port, ":9600,N,8,1,CS,DS");
    return LeftJustified(spec, config_line::PortSpec.Width());
}

}  // namespace

LogRow Qso(std::string_view call, Band band, std::string_view exchange, std::string_view hhmm) {
    // The time goes in twice: "0915" gives "14112609150915". The QSO number stays unset until
    // WriteLog knows the row's place.
    LogRow row{Concat("141126", hhmm, hhmm)};
    SetFullCall(row, call);
    row.Set(qso_row::RstSent, "599");
    row.Set(qso_row::RstReceived, "599");
    row.Set(qso_row::BandDigit, Digit(band));
    row.Set(qso_row::ModeDigit, Digit(Mode::Rtty));
    row.Set(qso_row::Exchange, FromUtf8(exchange));
    row.Set(qso_row::Marker, UsedMarker);
    return row;
}

void WriteLog(const Drives& drives, std::string_view contest, const std::vector<LogRow>& qsos, int records,
              std::string_view name) {
    LogRow header{Concat(" 2      ", contest)};
    header.Set(header_row::OwnCall, SampleOwnCall);
    header.Set(header_row::ZoneOrAge, "15");
    header.Set(header_row::ContestName, "SAMPLE TEST");
    header.Set(header_row::Marker, UsedMarker);

    Lines lines = {std::string{header.Text()}};
    for (LogRow qso : qsos) {
        // The header is already in lines, so the first QSO gets number 1, the second 2. The loop
        // works on copies and leaves the caller's rows unnumbered.
        qso.SetNumber(qso_row::QsoNumber, Length(lines));
        lines.emplace_back(qso.Text());
    }
    // Fills up with free rows, but would also cut off QSOs if `records` were less than their count
    // plus one.
    lines.resize(static_cast<std::size_t>(records), std::string{FreeRow().Text()});
    drives.WriteLines(name, lines);
}

void WritePrefixFile(const Drives& drives, std::string_view name) {
    using namespace sample_country;
    using namespace country;
    // Record and country number are separate: record 360 belongs to Usa as well, giving that
    // country a second list of prefixes. Fiji and Rotuma share "3D2", so one prefix stands for two
    // countries.
    const struct {
        int record, country;
        std::string_view prefixes, name, continent;
    } countries[] = {
        {Finland, Finland, "OH OF-G.I", "Finland", "EU"},
        {Germany, Germany, "DL DA-K DM-R", "Germany", "EU"},
        {Fiji, Fiji, "3D2", "Fiji", "O"},
        {Rotuma, Rotuma, "3D2", "Rotuma", "O"},
        {Mexico, Mexico, "XE", "Mexico", "NA"},
        {Italy, Italy, "I1-9 IK", "Italy", "EU"},
        {Sardinia, Sardinia, "IS0", "Sardinia", "EU"},
        {Japan, Japan, "JA JB-S", "Japan", "A"},
        {Usa, Usa, "W", "United States", "NA"},
        {CzechRepublic, CzechRepublic, "OK OL", "Czech Republic", "EU"},
        {Ukraine, Ukraine, "UR US-Z", "Ukraine", "EU"},
        {Canada, Canada, "VE VA", "Canada", "NA"},
        {Australia, Australia, "VK", "Australia", "O"},
        {360, Usa, "K N", "United States", "NA"},
    };
    Lines lines;
    // All 400 records are written. One without an entry above still gets its number, such as
    // "007", cleared worked marks and the marker.
    for (int number = 1; number <= 400; ++number) {
        PrefixRecord record{ZeroPadded(number, 3)};
        for (const auto& entry : countries) {
            if (entry.record != number) continue;
            record.Set(prefix_record::CountryNumber, ZeroPadded(entry.country, 3));
            record.Set(prefix_record::PrefixList, entry.prefixes);
            record.Set(prefix_record::CountryName, entry.name);
            record.Set(prefix_record::Continent, entry.continent);
        }
        record.Set(prefix_record::WorkedMarks, ClearedWorkedMarks);
        record.Set(prefix_record::Marker, '/');
        lines.emplace_back(record.Text());
    }
    drives.WriteLines(name, lines);
}

void WriteWpxFile(const Drives& drives) {
    Lines lines(1000, "     xx");
    lines.insert(lines.end(), {"NY   01", "ON   02", "NYC  01", "ONT  02"});
    lines.resize(1401, "     xx");
    drives.WriteLines(WpxFileName, lines);
}

void WriteNameFile(const Drives& drives, const std::vector<std::pair<std::string, std::string>>& names, int records) {
    Lines lines;
    // The call takes 10 columns and the name 15, which puts the asterisk in column 26.
    for (const auto& [call, name] : names) lines.push_back(LeftJustified(call, 10) + LeftJustified(name, 15) + '*');
    lines.resize(static_cast<std::size_t>(records), std::string{FreeNameRecord});
    drives.WriteLines(NameFileName, lines);
}

std::string SampleFlagLine(std::string_view contest, std::string_view kinds) {
    return Concat(contest, "-/123/1111111111/", LeftJustified(kinds, 7), "/099,198,000,000/000,000,000,000▀");
}

Lines SampleMessageRows(std::string_view flag_line, const std::vector<std::pair<Item, std::string>>& replaced_items) {
    Lines rows;
    // Items count from 1 and rows from 0. The reference holds only until rows grows again.
    const auto row_of = [&rows](Item item) -> std::string& { return rows.at(static_cast<std::size_t>(item) - 1); };
    for (int item = 1; item <= ItemCount; ++item) {
        const bool is_cq = item >= RowOf(Item::CqShort) && item <= RowOf(Item::CqLong);
        rows.push_back(Concat("ITEM", Printed(item), is_cq ? "┐▀" : "▀", "   comment"));
    }
    row_of(Item::Flags) = flag_line;
    row_of(Item::ZonePoints).clear();
    // Each zone is worth its own number in two digits, so the row begins "010203".
    for (int zone = 1; zone <= ZoneCount; ++zone) row_of(Item::ZonePoints) += ZeroPadded(zone, 2);
    // Replacements come after the defaults, so they can override the flags and zone points too.
    for (const auto& [item, text] : replaced_items) row_of(item) = text;
    for (int row = 0; row < 2 * PageRows; ++row) {
        rows.push_back(Concat("PAGE", NumText(row / PageRows + 1), " ROW", NumText(row % PageRows + 1), "▀"));
    }
    rows.resize(67, std::string{MessageFillerRow});
    // Converted before padding, because "▀" is three bytes in UTF-8 and would otherwise be
    // measured as such.
    for (std::string& row : rows) row = LeftJustified(FromUtf8(row), MessageColumns);
    return rows;
}

Lines SampleStationConfig(TncType tnc1, TncType tnc2, std::string_view cluster_call) {
    const std::string types = Concat('-', static_cast<char>(tnc1), static_cast<char>(tnc2));
    Lines lines = TncBlockOf(Concat(types, "0SAMPLE-HF1/", PortSpecOf(tnc1, '1'), "/C0C/", Blanks(11), '/',
                                    SampleOwnCall, " OXYZ ", SampleOwnCall, ' ', cluster_call, "    /*"));
    if (tnc2 != TncType::None) {
        for (std::string& line : TncBlockOf(types + "/SAMPLE-HF2/" + PortSpecOf(tnc2, '2'))) lines.push_back(line);
    }
    lines.insert(lines.end(), {"Help text", "that no program reads."});
    return lines;
}

void WriteSampleFolder(const Drives& drives, std::string_view contest, std::string_view kinds) {
    WriteLog(drives, contest);
    WritePrefixFile(drives);
    WriteWpxFile(drives);
    WriteNameFile(drives);
    drives.WriteLines(CurrentMessageFileName, SampleMessageRows(SampleFlagLine(contest, kinds)));
    drives.WriteLines(StationConfigName, SampleStationConfig());
}

}  // namespace vesk::test

// GoogleTest finds PrintTo through the namespace of the printed type, so it stands in vesk and not
// in vesk::test.
void vesk::PrintTo(const SuiteError& error, std::ostream* out) {
    *out << "error " << static_cast<int>(error.number) << ", RR " << error.rr;
}
