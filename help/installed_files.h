// Which file goes where when the suite is installed or updated. A copy that fails throws `Halt` with its names.
#pragma once

#include <string>
#include <string_view>

#include "platform/drives.h"

namespace vesk::help {

inline constexpr std::string_view EverydayFolder = "\\VESKRTTY";
inline constexpr std::string_view ContestFolder = "\\VESKTEST";

/// Whether the current folder is one to install from.
bool IsDistribution(const Drives& drives);
/// Copies the current folder into another, where the operator's own files stay. Returns the number of copies.
int CopyDistribution(const Drives& drives, std::string_view folder);

// The rest work from the everyday folder.

/// Gives a contest folder without a log the WAEDC demo, and tells whether it did.
bool InstallDemoLog(const Drives& drives);
/// Marks the countries of the demo log worked in the contest folder's prefix file, as a re-score run would.
void MarkDemoCountries(const Drives& drives);
/// Starts off the files that the operator will change, where they do not exist yet.
void CopyMissingWorkingFiles(const Drives& drives);
/// Renews the programs, templates, tables and help texts of the contest folder. Returns the number of copies.
int CopyContestFiles(const Drives& drives);

/// Whether the everyday log has been used, or its installation was carried through to the end.
bool HasEverydayLog(const Drives& drives);

}  // namespace vesk::help
