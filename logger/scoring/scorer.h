// Points, multipliers and the country pointer of a QSO, for the logger and for the re-score run alike.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "logger/records/call_index.h"
#include "logger/records/flag_line.h"
#include "logger/records/log.h"
#include "logger/records/prefix_file.h"
#include "logger/records/wpx_file.h"
#include "logger/scoring/prefix_table.h"

namespace vesk {

enum class ScoringPass { Live, Rescore };

struct Country {
    int number = 0;  ///< of its main record
    PrefixRecord record;
    bool is_new = false;  ///< it would be a new multiplier on the band
};

struct CountryLookup {
    std::vector<Country> matches;  ///< one for each prefix entry that matched; the last one is scored
    bool maritime = false;         ///< the call carries "/MM"
};

/// A country as both programs show it, up to where "NEW" goes.
std::string CountryLine(const Country& country, int name_width);

/// A scored QSO that has not been counted yet.
struct Score {
    LogRow row;  ///< with its received number, points and marks
    CountryLookup countries;
    IndexLookup index;
    std::string wpx_prefix;             ///< in four columns
    std::vector<std::string> new_keys;  ///< the multipliers that it adds
};

/// Knows what has been worked so far. Looking up and scoring change nothing, so they also serve as a preview;
/// `Count` takes a QSO in, and `Save` brings the three files up to date (`SaveWhole` after a run over the whole log).
/// When a child program may have changed those files or the log, make a new scorer.
class Scorer {
public:
    Scorer(ScoringPass pass, ContestRules rules, std::string_view own_call, PrefixFile prefixes, CallIndex index,
           WpxFile multipliers);

    const ContestRules& Rules() const { return rules_; }
    /// For another message file; go on with `RebuildWpxFile`.
    void ChangeRules(ContestRules rules, WpxFile multipliers);
    /// For a prefix file that has been edited.
    void ChangePrefixFile(PrefixFile prefixes);
    const PrefixFile& Prefixes() const { return prefixes_; }
    CallIndex& Index() { return index_; }

    IndexLookup CheckCall(std::string_view call, std::optional<Band> band) const;
    /// Without a band nothing matches.
    CountryLookup LookUpPrefix(std::string_view call, std::optional<Band> band) const;
    /// The country of a prefix record, for a row whose country the operator has decided.
    CountryLookup LookUpCountry(int record, std::optional<Band> band) const;

    /// Scores a row by its call, band and exchange field.
    Score ScoreExchange(const LogRow& qso) const;
    Score ScoreExchange(LogRow qso, CountryLookup countries) const;
    /// A row without the marks of an earlier scoring; its QTC note stays.
    LogRow WithoutMarks(LogRow qso) const;

    /// Takes in a QSO that stands in that row of the log: index entry, worked mark and multipliers.
    void Count(const Score& score, int row_number);
    /// Takes back what the last QSO of the log has added, before it is changed or deleted.
    void TakeBackLastQso(const LogFile& log);

    /// Makes the index anew from the log. Returns the rows for which it had no room.
    std::vector<int> RefillCallIndex(const LogFile& log);
    /// Makes the counted multipliers anew from the marks in the log.
    void RebuildWpxFile(const LogFile& log);
    void Save();
    /// Writes each file beside itself and renames it, the prefix file first.
    void SaveWhole();

private:
    struct Distance {
        bool other_country;
        bool other_continent;
    };

    Country CountryOf(int record, Band band, bool maritime) const;
    void FindOwnCountry();
    bool IsOwnCountry(int number) const { return own_country_ && own_country_->number == number; }
    bool IgnoresOwnCountry() const;
    bool ReadsExchange() const;
    std::optional<int> CountryToMark(const CountryLookup& countries) const;

    std::string KeyOf(std::string_view code, const LogRow& qso) const;
    std::string CallAreaCode(const LogRow& qso, const CountryLookup& countries) const;
    std::string WholeMultiplierCode(const LogRow& qso) const;
    void RebuildKeysBefore(const LogFile& log, int end_row);
    bool Claim(Score& score, std::string_view code, Field field) const;
    int MarkMultipliers(Score& score) const;
    void MarkExchangeMultipliers(Score& score, int number, const std::string& group) const;
    Distance DistanceOf(const CountryLookup& countries) const;
    int PointsOf(const Score& score, int received_number) const;
    std::string PointerOf(const Score& score) const;
    void MarkVkBonus(Score& score) const;

    ScoringPass pass_;
    ContestRules rules_;
    std::string own_call_;
    PrefixFile prefixes_;
    PrefixTable table_;
    CallIndex index_;
    WpxFile multipliers_;
    std::optional<Country> own_country_;
};

}  // namespace vesk
