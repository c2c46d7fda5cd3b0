#pragma once

namespace vesk {

/// The suite's error numbers. VESKERRO.ERR holds a text for each.
enum class ErrorNumber {
    BadContestChar = 1001,
    LogDamaged = 1002,
    LogFull = 1003,
    PrefixFileDamaged = 1004,
    NameFileDamaged = 1005,
    ZoneLineShortInRescore = 1006,
    CallIndexFull = 1008,
    ZoneLineShort = 1009,
    WrongTncType = 1012,
    WpxFileShort = 1013,
    MessageFileDamaged = 1014,
    LogChanged = 1015,
    FileTooLong = 1016,
    ContestMismatch = 1017,
    BackupFailed = 1018,
    NoBackup = 1019,
    StationConfigDamaged = 1022,
    CtrlCInHostMode = 1023,
    NoQslToPrint = 1032,
    RunTimeError = 1099,
};

/// A numbered failure, thrown by whatever finds it and shown by each program in its own way.
struct SuiteError {
    ErrorNumber number;
    int rr = 0;  ///< the row, record or item at fault, or a reason number; 0 for none

    bool operator==(const SuiteError&) const = default;
};

}  // namespace vesk
