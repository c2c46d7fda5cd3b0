// Logs worked out by hand. The own station is in Finland; a QSO is worth 1, 2 or 3 points unless the rules say more.
#include "logger/scoring/scorer.h"

#include <gmock/gmock.h>

#include "tests/support/samples.h"
#include "tests/support/station.h"

namespace vesk::test {
namespace {

using enum Band;

// One QSO and the row it must produce. The QSOs of a list build on each other, so their order is
// part of the test.
struct Worked {
    std::string_view call;
    Band band;
    std::string_view exchange;
    std::string_view scored;  ///< points, then zone mark, multiplier code and country pointer
};

// The marks begin at offset 18 of the exchange. A QTC note starts one column earlier, so here it
// shows as "TC 10", without its Q.
std::string Scored(const LogRow& row) { return row[qso_row::Points] + ' ' + row[qso_row::Marks]; }

class Scoring : public testing::Test {
protected:
    // The first two characters of the flags are the contest code, which the sample files must
    // share with CW.0.
    void Install(const std::string& flags, ScoringPass pass = ScoringPass::Live, std::string_view own = SampleOwnCall) {
        WriteSampleFolder(drives, Left(flags, 2));
        drives.WriteLines("CW.0", SampleMessageRows(flags));
        Start(pass, own);
    }

    // Called without Install, this acts like a program restart: the files stay, and the call index
    // and the multipliers are built again from the log. The log is opened first because the
    // rescore rules are checked against it.
    void Start(ScoringPass pass = ScoringPass::Live, std::string_view own = SampleOwnCall) {
        log.emplace(drives);
        const ContestRules rules = pass == ScoringPass::Live
                                       ? LoadMessageLines(drives, "CW.0", LoggerBuild::Vesko).rules
                                       : LoadCw0(drives, *log);
        scorer.emplace(pass, rules, own, PrefixFile{drives}, CallIndex{drives},
                       OpenWpxFile(drives, rules.contest, ShortestWpxFileForLogger));
        scorer->RefillCallIndex(*log);
        scorer->RebuildWpxFile(*log);
    }

    void Work(std::initializer_list<Worked> qsos) {
        for (const auto& [call, band, exchange, scored] : qsos) {
            // The row is scored before it is appended, so it cannot be its own duplicate; Count
            // then needs the row number that Append gives.
            const Score score = scorer->ScoreExchange(Qso(call, band, exchange));
            EXPECT_EQ(Scored(score.row), scored) << call << " as QSO " << log->QsoCount() + 1;
            scorer->Count(score, log->Append(score.row));
        }
        scorer->Save();
    }

    // Reads the prefix file from disk, so changes show only after Scorer::Save, which Work calls
    // at its end.
    std::string MarksOf(int country) const { return PrefixFile{drives}.Get(country)[prefix_record::WorkedMarks]; }

    Station station;
    const Drives& drives = station.drives;
    std::optional<LogFile> log;
    std::optional<Scorer> scorer;
};

TEST_F(Scoring, CountriesCountOnEachBand) {
    // Points are 1 for the own country, 2 for the own continent and 3 elsewhere, times a factor
    // for the band: 14 MHz has 2, so K1ABC earns 6 there. Country 092, Japan, is listed as one
    // that does not count.
    Install("40-/123/1212111111/D      /000,000,000,000/092,000,000,000▀");
    Work({{"OH1AA", Mhz7, "001", " 1         C010"},
          {"DL1AA", Mhz7, "002", " 2         C020"},
          {"K1ABC", Mhz7, "003", " 3         C099"},
          {"W1AW", Mhz7, "004", " 3             "},
          {"K1ABC", Mhz14, "005", " 6         C099"},
          {"K1ABC", Mhz7, "006", " 0         !!!D"},
          {"JA1AA", Mhz7, "007", " 3             "},
          {"VE1AA/MM", Mhz7, "008", " 2             "},
          {"3D2AA", Mhz7, "009", " 3         ?031"}});
    // Two QSOs on 7 MHz and one on 14; the duplicate K1ABC is not added. Neither the maritime
    // mobile station nor the uncertain 3D2AA marks a country.
    EXPECT_EQ(MarksOf(sample_country::Usa), ",.21,..,,,");
    EXPECT_EQ(MarksOf(sample_country::Canada), ClearedWorkedMarks);
    EXPECT_EQ(MarksOf(sample_country::Rotuma), ClearedWorkedMarks);
    EXPECT_EQ(log->Row(3)[qso_row::ReceivedNumber], "   2");
}

TEST_F(Scoring, AnUnknownCallIsNotScoredAsTheOneBefore) {
    Install(SampleFlagLine("40", "D"));
    // OH1AA comes first on purpose: had its look-up lingered, Q1AA would earn 1 point and a second
    // mark for Finland.
    Work({{"OH1AA", Mhz7, "", " 1         C010"}, {"Q1AA", Mhz7, "", " 3         ????"}});
    EXPECT_EQ(MarksOf(sample_country::Finland), ",.1.,..,,,");

    // With an own call that is not in the table, even a Finnish station is worth 3 points.
    Install(SampleFlagLine("40", "D"), ScoringPass::Live, "Q1OWN");
    Work({{"OH1AA", Mhz7, "", " 3         C010"}, {"Q1AA", Mhz7, "", " 3         ????"}});
}

TEST_F(Scoring, ZonesAndStates) {
    Install(SampleFlagLine("20", "ZSD"));
    // NYC counts as NY and ONT as ON, though the log keeps the text as received. Zone 41 gives no
    // mark. New multipliers do not rescue a duplicate, as the last row shows.
    Work({{"K1ABC", Mhz14, "5-- NYC----", " 3 Z05 NY  C099"},
          {"W2AW", Mhz14, "05 NY", " 3             "},
          {"W2AW", Mhz21, "05 NY", " 3 Z05 NY  C099"},
          {"VE3AA", Mhz14, "04 ONT", " 3 Z04 ON  C198"},
          {"DL1AA", Mhz14, "014", " 2 Z14     C020"},
          {"DL2AA", Mhz14, "41", " 2             "},
          {"K1ABC", Mhz14, "03 CA", " 0         !!!D"}});
    EXPECT_EQ(Left(log->Row(2)[qso_row::Exchange], 11), "5   NYC    ");
    EXPECT_EQ(Left(drives.Read(WpxFileName), 18), "Z05 3xx\r\nNY  3xx\r\n");

    // NY, zone 5 and the country were worked on 21 MHz before the restart, so nothing here is new.
    Start();
    Work({{"W3AW", Mhz21, "05 NY", " 3             "}});
}

TEST_F(Scoring, WpxPrefixesCountOnce) {
    Install(SampleFlagLine("H0", "WO"));
    Work({{"K1ABC", Mhz14, "1", " 3     K1      "},
          {"K1XYZ", Mhz21, "2                     K1", " 3             "},  // with the entry line's preview
          {"K1XYZ/2", Mhz21, "3", " 3     K2      "},
          {"K1ABC", Mhz14, "4", " 0         !!!D"}});
}

TEST_F(Scoring, MixedCodesAndCountriesCountOnce) {
    Install(SampleFlagLine("60", "SMOD"));
    Work({{"DL1AA", Mhz14, "1A2 JOE", " 2     1A2 C020"},
          {"DL2AA", Mhz7, "1A2", " 2             "},
          {"DL3AA", Mhz7, "1999 X", " 2     1999    "}});
}

TEST_F(Scoring, CallAreasSurviveAnExchangeWithoutAState) {
    Install(SampleFlagLine("70", "CSD"));
    // VA3 belongs to the same call area as VE3, so it adds nothing, and the "/6" moves K1ABC to
    // area W 6. Japan has no call areas here and gives only its country.
    Work({{"VE3AA", Mhz14, "001", " 3     VE3 C198"},
          {"VA3BB", Mhz14, "002", " 3             "},
          {"K1ABC/6", Mhz14, "003", " 3     W 6 C099"},
          {"JA1AA", Mhz14, "004", " 3         C092"}});
}

TEST_F(Scoring, ContestsWithARuleOfTheirOwn) {
    Install(SampleFlagLine("30", "D"));  // OK DX: every Czech station counts
    Work({{"OK1AA", Mhz14, "15", " 2     OK  C130"}, {"OL1BB", Mhz14, "15", " 2     OK      "}});

    // On 14 MHz the factor is 2: zone 25 gives 50 for Japan, while zone 14 stays 14 for Germany.
    // The number 77 is no zone and gives no points.
    Install("A0-/000/1212121111/D▀");  // VOLTA: zone points, doubled only outside the own continent
    Work({{"DL1AA", Mhz14, "14 1", "14         C020"},
          {"JA1AA", Mhz14, "25 2", "50         C092"},
          {"JA2AA", Mhz14, "77 3", " 0             "}});

    // The factor on 14 MHz is 3, so zone 14 gives 42, and zone 40 would give 120 but stops at 99.
    Install("B0-/000/1113111111/D▀");  // ANARTS: zone points, and never more than 99
    Work({{"DL1AA", Mhz14, "14", "42         C020"}, {"JA1AA", Mhz14, "40", "99         C092"}});

    // Countries 099 and 198, the USA and Canada, are listed as not counting, so K1ABC brings its
    // state alone.
    Install("J0-/111/1111111111/SD     /000,000,000,000/099,198,000,000▀");  // NA QSO party
    Work({{"K1ABC", Mhz14, "MA JOE", " 1     MA      "},
          {"XE1AA", Mhz14, "XE JUAN", " 1         C040"},
          {"DL1AA", Mhz14, "DL UWE", " 1             "}});

    Install(SampleFlagLine("L0", "D"));  // ARI
    Work({{"I2AA", Mhz14, "", "10         C083"},
          {"IS0AA", Mhz14, "", "10         C084"},
          {"UR5AA", Mhz14, "", " 2         C180"}});

    Install(SampleFlagLine("O0", "D"));  // Ukrainian DX
    Work({{"UR5AA", Mhz14, "", "10         C180"}, {"UR5AA", Mhz14, "", " 0         !!!D"}});
}

TEST_F(Scoring, EverydayQsosHaveCountriesAndNothingElse) {
    Install(SampleFlagLine("50", "ZSW"));
    // The exchange is kept as free text, so its "YORK" merely reaches into the mark columns and is
    // no multiplier. A second contact is not a duplicate either, though both are found by
    // CheckCall.
    Work({{"K1ABC", Mhz14, "JOHN-BOY 05 OF NEW YORK", "    YORK   C099"}, {"K1ABC", Mhz14, "", "               "}});
    EXPECT_EQ(log->Row(2)[qso_row::ReceivedNumber] + Left(log->Row(2)[qso_row::Exchange], 8), "    JOHN-BOY");
    EXPECT_EQ(scorer->CheckCall("K1ABC", Mhz14).before_count, 2);
}

TEST_F(Scoring, TheRescoreRunReplacesOldMarksAndKeepsQtcNotes) {
    Install(SampleFlagLine("E0", "CD"), ScoringPass::Rescore);
    // The old marks of the first two rows are wiped and worked out anew, while the notes stay.
    // With "QTC 10" the second digit takes the column of the V, which leaves "E3" of VE3.
    Work({{"DL1AA", Mhz14, "001               Z14 XX  !RAM", " 2         C020"},
          {"DL2AA", Mhz14, "002              QTC 5VE3 C198", " 2 TC 5        "},
          {"VE3AA", Mhz14, "003              QTC 10", " 3 TC 10E3 C198"}});

    Start();  // the call area is known although the note covers its first letter
    Work({{"VE3BB", Mhz14, "004", " 3             "}});
}

TEST_F(Scoring, TheRescoreRunHasRulesOfItsOwn) {
    Install(SampleFlagLine("B0", "D"), ScoringPass::Rescore);  // ANARTS
    // In this run the own country earns zone points but no country mark, unlike the live run's
    // usual rule.
    Work({{"OH1AA", Mhz14, "15", "15             "},
          {"VK2AA", Mhz7, "30", "30 400     C201"},
          {"VK2AA", Mhz7, "30", " 0         !!!D"}});
    EXPECT_EQ(MarksOf(sample_country::Finland), ClearedWorkedMarks);

    Install(SampleFlagLine("K0", "S"), ScoringPass::Rescore);  // pile-up
    // The same call on the same band scores again, but its country counts once.
    Work({{"K1ABC", Mhz14, "JOE", " 3         C099"}, {"K1ABC", Mhz14, "JOE", " 3             "}});
}

TEST_F(Scoring, TakingTheLastQsoBackUndoesAllThatItAdded) {
    Install(SampleFlagLine("20", "ZSD"));
    Work({{"W1AW", Mhz14, "05 CT", " 3 Z05 CT  C099"}, {"VE2AA", Mhz14, "05 QC", " 3     QC  C198"}});
    // The scorer reads the last QSO from the log, so it must run before DeleteLastQso removes that
    // row.
    scorer->TakeBackLastQso(*log);
    log->DeleteLastQso();
    // VE2AA gets its province and country back and is no duplicate, so both the multipliers and
    // the call index were undone.
    Work({{"VE2AA", Mhz14, "05 QC", " 3     QC  C198"}, {"W1AW", Mhz14, "05 CT", " 0         !!!D"}});

    scorer->TakeBackLastQso(*log);  // a duplicate had added no mark
    scorer->Save();
    EXPECT_EQ(MarksOf(sample_country::Usa), ",..1,..,,,");
    // The count covers other bands too: W1AW was worked on 14 MHz and is asked for on 7.
    EXPECT_EQ(scorer->CheckCall("W1AW", Mhz7).before_count, 1);
}

}  // namespace
}  // namespace vesk::test
