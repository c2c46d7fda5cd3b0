// The names of the paperwork's files, and the commands that sort, join and delete them.
#pragma once

#include <array>
#include <string>
#include <string_view>

#include "platform/pc.h"

namespace vesk::contest {

/// A list has one name for printing, and another extension behind the home call for e-mail.
struct ListFile {
    std::string_view name;
    std::string_view extension;
};

namespace list_file {
inline constexpr ListFile AllBands{"LOGI.LST", "LOG"};
/// In the order of `ContestBands`.
inline constexpr std::array<ListFile, 6> Bands = {
    {{"1.LST", "1"}, {"3.LST", "3"}, {"7.LST", "7"}, {"14.LST", "14"}, {"21.LST", "21"}, {"28.LST", "28"}}};
inline constexpr ListFile Summary{"SUMMARY.LST", "SUM"};
inline constexpr ListFile DupeSheet{"DUPE.LST", "DUP"};
inline constexpr ListFile Countries{"COUNTRY.LST", "PRF"};
inline constexpr ListFile Qtcs{"VESKCOPY.LST", "QTC"};
}  // namespace list_file

inline constexpr std::string_view ScoreFileName = "SCORE.LST";
inline constexpr std::string_view StatisticsFileName = "VESKPUT.LST";
inline constexpr std::string_view OwnSummaryTextName = "SUMMARY.INI";

/// Which files the operator has asked for.
struct FileSet {
    std::string home_call;  ///< letters and digits only
    bool for_email = false;
    bool band_lists = false;
    bool country_list = false;

    std::string EmailName(const ListFile& file) const { return Concat(home_call, '.', file.extension); }
    std::string NameOf(const ListFile& file) const { return for_email ? EmailName(file) : std::string{file.name}; }
};

/// Under both their names. The logger's own list of QTCs stays.
void DeleteListFiles(const Drives& drives, const FileSet& files);

// No paperwork can be trusted after one of these has failed, so they throw `PcError`.

void SortThroughFiles(Pc& pc, const Lines& lines, std::string_view work_file, std::string_view sorted_file);
void JoinFiles(Pc& pc, const Lines& sources, std::string_view target);

}  // namespace vesk::contest
