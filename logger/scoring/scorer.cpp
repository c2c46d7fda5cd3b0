/*
 * Turns a log row into a scored one and keeps the call index, the worked marks and the multiplier
 * keys in step with the log. `ScoreExchange` finds the countries and the index result first, then
 * writes multipliers, received number, points and pointer into a copy of the row. New multiplier
 * keys travel in the `Score` until `Count` enters them, so a row has to be counted before the next
 * one is scored, or both would claim the same multiplier. `TakeBackLastQso` undoes the counting
 * for the last row, which must still stand in the log.
 */
#include "logger/scoring/scorer.h"

#include <algorithm>

#include "logger/scoring/exchange.h"
#include "logger/scoring/wpx_prefix.h"

namespace vesk {
namespace {

constexpr int MostPoints = 99;
constexpr int HostCountryPoints = 10;
constexpr int CodeWidth = qso_row::MultiplierCode.Width();

/// The entry line offers "--- -------" to type over; what is left of that is no part of the exchange.
void BlankDashes(LogRow& qso, ScoringPass pass) {
    // A field includes its last column, so the live pass blanks eleven columns, the length of the
    // pattern, and the re-score run ten. A hyphen typed by the operator within them becomes a
    // blank too.
    const Field pattern{qso_row::Exchange.first, qso_row::Exchange.first + (pass == ScoringPass::Live ? 10 : 9)};
    std::string text = qso[pattern];
    std::ranges::replace(text, '-', ' ');
    qso.Set(pattern, text);
}

// The field is narrowed to the length of the note, so that a short note does not touch the columns
// behind it.
void PutQtcNote(LogRow& qso, std::string_view note) {
    qso.Set({qso_row::QtcNote.first, qso_row::QtcNote.first + Length(note) - 1}, note);
}

/// The number of the country that a QSO is scored with; 0 when its call matched none.
int ScoredCountry(const CountryLookup& countries) {
    return countries.matches.empty() ? 0 : countries.matches.back().number;
}

bool IsHostCountry(Contest contest, int number) {
    return (contest == Contest::Ari && (number == country::Italy || number == country::Sardinia)) ||
           (contest == Contest::Ukrainian && number == country::Ukraine);
}

// The bonus is text because it goes into the zone mark field. It begins with a digit and not with
// Z, so `RebuildKeysBefore` does not mistake it for a zone.
std::string_view VkBonus(Band band) {
    switch (band) {
        case Band::Mhz3_5: return "500";
        case Band::Mhz7: return "400";
        case Band::Mhz21: return "200";
        case Band::Mhz28: return "300";
        default: return "100";
    }
}

}  // namespace

std::string CountryLine(const Country& country, int name_width) {
    const PrefixRecord& record = country.record;
    return Concat(InPlaces(WholeVal(record[prefix_record::CountryNumber]), 3), ' ',
                  Left(record[prefix_record::CountryName], name_width), ' ', record[prefix_record::Continent], " │"_cp,
                  record[prefix_record::Bearing], "│"_cp, record[prefix_record::WorkedMarks], "│"_cp);
}

// Members are initialised in the order of their declaration, so `prefixes_` must stay declared
// before `table_`, which is built from the member because the parameter has been moved from by
// then. The own country comes last, as its lookup uses the rules, the prefix file and the table.
Scorer::Scorer(ScoringPass pass, ContestRules rules, std::string_view own_call, PrefixFile prefixes, CallIndex index,
               WpxFile multipliers)
    : pass_(pass),
      rules_(std::move(rules)),
      own_call_(own_call),
      prefixes_(std::move(prefixes)),
      table_(prefixes_),
      index_(std::move(index)),
      multipliers_(std::move(multipliers)) {
    FindOwnCountry();
}

// The prefix table and the number and continent of the own country do not depend on the rules, so
// they stay as they are.
void Scorer::ChangeRules(ContestRules rules, WpxFile multipliers) {
    rules_ = std::move(rules);
    multipliers_ = std::move(multipliers);
}

// The table holds record numbers of the old file, so it is rebuilt before the own country is
// looked up through it.
void Scorer::ChangePrefixFile(PrefixFile prefixes) {
    prefixes_ = std::move(prefixes);
    table_ = PrefixTable{prefixes_};
    FindOwnCountry();
}

void Scorer::FindOwnCountry() {
    // Any band would do: without one the lookup returns no match, and the band affects only
    // `is_new`, which is not read from the own country.
    const CountryLookup own = LookUpPrefix(own_call_, Band::Mhz14);
    own_country_ = own.matches.empty() ? std::nullopt : std::optional{own.matches.back()};
}

/// In ANARTS the own country is no multiplier, which only the re-score run takes into account.
bool Scorer::IgnoresOwnCountry() const { return pass_ == ScoringPass::Rescore && rules_.contest == Contest::Anarts; }

/// In everyday QSOs the exchange field is free text, and the re-score run takes a pile-up's so too.
bool Scorer::ReadsExchange() const {
    return pass_ == ScoringPass::Live ? rules_.contest != Contest::Everyday : IsContest(rules_.contest);
}

// Looking up

IndexLookup Scorer::CheckCall(std::string_view call, std::optional<Band> band) const {
    return index_.FindInCallIndex(call, ReadsExchange() ? band : std::nullopt);
}

CountryLookup Scorer::LookUpPrefix(std::string_view call, std::optional<Band> band) const {
    constexpr std::size_t ShortestCall = 3;
    const std::size_t suffix = Upper(Left(call, qso_row::Call.Width())).find("/MM");
    // At least three characters must stand before "/MM": "K1A/MM" has it at offset 3 and is
    // maritime, while in "PA/MM0ABC" it is at offset 2 and begins an ordinary prefix.
    CountryLookup lookup{{}, suffix != std::string::npos && suffix >= ShortestCall};
    if (!band) return lookup;
    for (const int record : table_.Match(call)) lookup.matches.push_back(CountryOf(record, *band, lookup.maritime));
    return lookup;
}

// The maritime flag stays off even for a call with "/MM", so a country that the operator has
// decided can count as a multiplier and be marked as worked.
CountryLookup Scorer::LookUpCountry(int record, std::optional<Band> band) const {
    return band ? CountryLookup{{CountryOf(record, *band, false)}} : CountryLookup{};
}

Country Scorer::CountryOf(int record, Band band, bool maritime) const {
    int number = WholeVal(prefixes_.Get(record)[prefix_record::CountryNumber]);
    // A number outside the table, such as 0, leads to the record just behind the end record, so a
    // matching entry still yields a country.
    if (number < 1 || number > prefixes_.TableEndRecord()) number = prefixes_.TableEndRecord() + 1;
    const PrefixRecord main = prefixes_.Get(number);

    // These conditions tell whether the country can be a multiplier at all. Whether it has been
    // worked is a separate question, asked for the band or, where multipliers count once, for all
    // bands together.
    const bool counts = rules_.multipliers.dxcc && !maritime && !rules_.IsNotCounted(number) &&
                        !(IgnoresOwnCountry() && IsOwnCountry(number)) &&
                        (rules_.contest != Contest::NaQsoParty || main[prefix_record::ContinentCode] == "NA");
    const bool worked = rules_.multipliers.once ? IsWorkedOnAnyBand(main) : IsWorked(main, band);
    return {number, main, counts && !worked};
}

// Scoring

Score Scorer::ScoreExchange(const LogRow& qso) const {
    return ScoreExchange(qso, LookUpPrefix(qso[qso_row::Call], BandOf(qso)));
}

// The row is taken by value: `qso` keeps the fields as they were before scoring, while `score.row`
// receives the results. The caller may pass countries that do not follow from the call, as after a
// decision by the operator.
Score Scorer::ScoreExchange(LogRow qso, CountryLookup countries) const {
    if (pass_ == ScoringPass::Rescore) qso = WithoutMarks(qso);
    const std::string call = qso[qso_row::Call];
    Score score{
        qso, std::move(countries), CheckCall(call, BandOf(qso)), LeftJustified(WpxPrefix(call).text, CodeWidth), {}};
    LogRow& row = score.row;

    const int received_number = ReadsExchange() ? MarkMultipliers(score) : 0;
    if (ReadsExchange()) row.SetNumber(qso_row::ReceivedNumber, received_number);
    // The note can share a column with the multiplier code, so it is written after
    // `MarkMultipliers` and read from the untouched `qso`; the other way round a new code would
    // overwrite it.
    if (rules_.contest == Contest::Waedc) PutQtcNote(row, QtcNoteOf(qso));
    if (rules_.contest == Contest::Everyday) {
        row.Clear(qso_row::Points);
    } else {
        row.SetNumber(qso_row::Points, PointsOf(score, received_number));
    }
    row.Set(qso_row::CountryPointer, PointerOf(score));
    MarkVkBonus(score);
    return score;
}

LogRow Scorer::WithoutMarks(LogRow qso) const {
    // The note is read before the marks are cleared and put back afterwards, since it stands among
    // them.
    const std::string note = rules_.contest == Contest::Waedc ? QtcNoteOf(qso) : "";
    qso.Clear(ReadsExchange() ? qso_row::Marks : qso_row::CountryPointer);
    PutQtcNote(qso, note);
    return qso;
}

// Padding makes keys from a fresh code and from the log equal. Zone 5 on the band with digit 2
// gives "Z05 2"; where multipliers count once, a blank replaces the digit and the key is the same
// on every band.
std::string Scorer::KeyOf(std::string_view code, const LogRow& qso) const {
    return LeftJustified(code, CodeWidth) + (rules_.multipliers.once ? ' ' : qso.At(qso_row::BandDigit));
}

std::string Scorer::CallAreaCode(const LogRow& qso, const CountryLookup& countries) const {
    // `HasCallAreas` has to be false for 0, the number for no match, because the next line needs a
    // last match. With a list that begins with "VE", the call VE3ABC gives "VE3".
    if (!rules_.HasCallAreas(ScoredCountry(countries))) return {};
    return Left(countries.matches.back().record[prefix_record::PrefixList], 2) +
           WpxPrefix(qso[qso_row::Call]).call_area_digit;
}

/// Writes a multiplier into its field of the row when it is a new one.
bool Scorer::Claim(Score& score, std::string_view code, Field field) const {
    // The row's field and the list of new keys change together, and `multipliers_` is only asked.
    // A blank code is no multiplier, and one already counted leaves the field as it was.
    std::string key = KeyOf(code, score.row);
    if (CharAt(code, 1) == ' ' || multipliers_.Has(key)) return false;
    score.row.Set(field, code);
    score.new_keys.push_back(std::move(key));
    return true;
}

/// Returns the received number.
int Scorer::MarkMultipliers(Score& score) const {
    LogRow& row = score.row;
    const Multipliers& kinds = rules_.multipliers;
    auto [number, group] = ParseExchange(row[qso_row::Exchange]);
    BlankDashes(row, pass_);
    // `ParseExchange` would split "05NY" into 5 and NY, but a mixed code is wanted whole. It is
    // taken from the first four columns, after the dashes have been blanked so that they cannot
    // pass for a code.
    if (kinds.mixed) group = LeadingRun(Upper(Left(row[qso_row::Exchange], CodeWidth)));

    // The entry line may show a preview there, which would be read as a multiplier.
    if (kinds.CodeMultipliers()) row.Clear(qso_row::MultiplierCode);
    // The prefix follows from the call alone. The other codes depend on the exchange, so
    // duplicates are kept out there: a repeated call with a different group would otherwise claim
    // that group.
    if (kinds.wpx) {
        Claim(score, score.wpx_prefix, qso_row::MultiplierCode);
    } else if (!score.index.duplicate) {
        MarkExchangeMultipliers(score, number, group);
    }
    return number;
}

void Scorer::MarkExchangeMultipliers(Score& score, int number, const std::string& group) const {
    const Multipliers& kinds = rules_.multipliers;
    const int country_number = ScoredCountry(score.countries);
    if (kinds.call_area) Claim(score, CallAreaCode(score.row, score.countries), qso_row::MultiplierCode);
    // In OK DX every Czech station counts, so there is nothing to remember.
    if (rules_.contest == Contest::OkDx && country_number == country::CzechRepublic) {
        score.row.Set(qso_row::MultiplierCode, "OK");
    }
    // In the NA QSO party the countries that are not counted themselves are those that count by their states.
    if (rules_.contest == Contest::NaQsoParty && !rules_.IsNotCounted(country_number)) return;
    // Number 0, as when none was received, is no zone. The two digits give "Z05" for 5, and the
    // leading Z is what `RebuildKeysBefore` recognises in the log.
    if (kinds.zone && number >= 1 && number <= ZoneCount) Claim(score, "Z" + ZeroPadded(number, 2), qso_row::ZoneMark);
    if (kinds.state) Claim(score, multipliers_.FindWpxPointer(group), qso_row::MultiplierCode);
}

Scorer::Distance Scorer::DistanceOf(const CountryLookup& countries) const {
    // A maritime station therefore earns the points for another country on the own continent,
    // whatever its prefix. An unknown country, or an unknown own one, is scored as another
    // continent.
    if (countries.maritime) return {.other_country = true, .other_continent = false};
    if (countries.matches.empty() || !own_country_) return {.other_country = true, .other_continent = true};
    const Country& worked = countries.matches.back();
    return {.other_country = !IsOwnCountry(worked.number),
            .other_continent =
                worked.record[prefix_record::ContinentCode] != own_country_->record[prefix_record::ContinentCode]};
}

int Scorer::PointsOf(const Score& score, int received_number) const {
    const std::optional<Band> band = BandOf(score.row);
    if (score.index.duplicate || !band) return 0;
    // The fixed points replace the whole calculation, including the band factor, but not the zero
    // for a duplicate.
    if (IsHostCountry(rules_.contest, ScoredCountry(score.countries))) return HostCountryPoints;

    const Distance distance = DistanceOf(score.countries);
    const Field column = distance.other_continent ? flag_line::OtherContinentPoints
                         : distance.other_country ? flag_line::OwnContinentPoints
                                                  : flag_line::OwnCountryPoints;
    const int points = rules_.ScoresByZone() ? rules_.ZonePoints(received_number) : rules_.Value(column);
    // In Volta the band factor applies only to other continents. The cap comes after the factor,
    // so 12 points times 9 give 99 and not 108.
    const bool by_band = rules_.contest != Contest::Volta || distance.other_continent;
    return std::min(points * (by_band ? rules_.Value(flag_line::BandMultiplier(*band)) : 1), MostPoints);
}

// The order of the checks is the priority of the marks: a duplicate is shown even where countries
// do not count, and an ambiguous country or a full index hides that the country is new.
std::string Scorer::PointerOf(const Score& score) const {
    const std::vector<Country>& matches = score.countries.matches;
    if (score.index.duplicate) return std::string{pointer::Duplicate};
    if (!rules_.multipliers.dxcc) return {};
    if (matches.empty()) return std::string{pointer::NoCountry};
    const std::string number = matches.back().record[prefix_record::CountryNumber];
    if (matches.size() > 1) return pointer::Ambiguous + number;
    if (score.index.full) return std::string{pointer::IndexFull};
    return matches.back().is_new ? pointer::NewCountry + number : "";
}

/// ANARTS gives a bonus for each Australian station, which the re-score run notes where the zone mark would be.
void Scorer::MarkVkBonus(Score& score) const {
    const std::optional<Band> band = BandOf(score.row);
    if (pass_ == ScoringPass::Rescore && rules_.contest == Contest::Anarts && band && !score.index.duplicate &&
        ScoredCountry(score.countries) == country::Australia) {
        score.row.Set(qso_row::ZoneMark, VkBonus(*band));
    }
}

// Counting

std::optional<int> Scorer::CountryToMark(const CountryLookup& countries) const {
    const int number = ScoredCountry(countries);
    // Exactly one match is required, so an ambiguous call marks nothing until the operator has
    // decided its country. `is_new` is not asked: a country that was worked before is counted
    // again.
    if (countries.maritime || countries.matches.size() != 1 || (IgnoresOwnCountry() && IsOwnCountry(number))) return {};
    return number;
}

void Scorer::Count(const Score& score, int row_number) {
    for (const std::string& key : score.new_keys) multipliers_.Add(key);
    const std::optional<int> marked = CountryToMark(score.countries);
    // `value` relies on both lookups returning no match without a band, so a country to mark
    // implies that the row has one.
    if (marked && !score.index.duplicate) prefixes_.CountWorkedCountry(*marked, BandOf(score.row).value());
    // The re-score run needs the index only to find duplicates, and everyday QSOs have none.
    if (pass_ == ScoringPass::Live || rules_.contest != Contest::Everyday) index_.AddToCallIndex(score.row, row_number);
}

void Scorer::TakeBackLastQso(const LogFile& log) {
    const int row_number = log.LastQsoRow();
    const LogRow qso = log.Row(row_number);
    index_.RemoveLastIndexEntry(qso, row_number);
    // The end row is exclusive, so the keys come from the rows before the last QSO and its own
    // additions drop out.
    RebuildKeysBefore(log, row_number);

    // A pointer may have been decided by hand in a re-score run, and then it alone tells which mark was stepped.
    const std::optional<Band> band = BandOf(qso);
    // The country number follows the mark character and is read from column 2. Without that mark,
    // the same decision as in `Count` is repeated from the call.
    const std::optional<int> marked = qso.At(qso_row::CountryPointer) == pointer::NewCountry
                                          ? WholeVal(Mid(qso[qso_row::CountryPointer], 2))
                                          : CountryToMark(LookUpPrefix(qso[qso_row::Call], band));
    // Mirrors `Count`, which marks no country for a duplicate. The band is tested here because a
    // number read from the pointer does not imply one.
    if (marked && band && !IsDuplicate(qso)) prefixes_.UncountWorkedCountry(*marked, *band);
}

std::vector<int> Scorer::RefillCallIndex(const LogFile& log) {
    index_.Recreate();
    std::vector<int> left_out;
    for (int number = FirstQsoRow; number < log.NextFreeRow(); ++number) {
        // The loop goes on after a row that found no room, so the caller gets all of them.
        if (!index_.AddToCallIndex(log.Row(number), number)) left_out.push_back(number);
    }
    return left_out;
}

void Scorer::RebuildWpxFile(const LogFile& log) { RebuildKeysBefore(log, log.NextFreeRow()); }

void Scorer::RebuildKeysBefore(const LogFile& log, int end_row) {
    multipliers_.Clear();
    // The keys come from the marks in the rows and not from a new scoring, so the rows must
    // already carry them. Where the exchange is not read, the loop does not start and the keys
    // stay empty.
    for (int number = FirstQsoRow; number < end_row && ReadsExchange(); ++number) {
        const LogRow qso = log.Row(number);
        const std::string code = WholeMultiplierCode(qso);
        if (CharAt(code, 1) != ' ') multipliers_.Add(KeyOf(code, qso));
        if (qso.At(qso_row::ZoneMark) == 'Z') multipliers_.Add(KeyOf(qso[qso_row::ZoneMark], qso));
    }
}

/// The note of a full QTC group covers the first character of a call area's code, which the call then tells.
std::string Scorer::WholeMultiplierCode(const LogRow& qso) const {
    std::string code = MultiplierCodeOf(qso);
    // A row that simply has no code gets here too and may yield the code of a call area counted
    // earlier, which the set of keys holds just once.
    return code.starts_with(' ') ? CallAreaCode(qso, LookUpPrefix(qso[qso_row::Call], BandOf(qso))) : code;
}

void Scorer::Save() {
    prefixes_.Save();
    multipliers_.Save();
    index_.Save();
}

void Scorer::SaveWhole() {
    prefixes_.SaveWhole();
    multipliers_.SaveWhole();
    index_.SaveWhole();
}

}  // namespace vesk
