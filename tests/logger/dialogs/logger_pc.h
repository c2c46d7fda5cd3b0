/*
 * Gives the logger's tests a PC whose folder is filled for one contest, with short ways to set it
 * up, run it and look at the results. The setters only write files, so they belong before
 * StartLogger or Load. Afterwards keys go in, and the bytes sent, the log and the copy file are
 * read back.
 */
#pragma once

#include <gmock/gmock.h>

#include "logger/program/logger.h"
#include "tests/support/samples.h"
#include "tests/support/test_pc.h"

namespace vesk::test {

using testing::ElementsAre;
using testing::EndsWith;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Not;
using testing::StartsWith;

inline constexpr std::string_view CqWw = "20";
inline constexpr std::string_view Everyday = "50";
inline constexpr std::string_view Waedc = "E0";

/// A PC with a sample folder, for the logger.
class LoggerPc : public TestPc {
public:
    // The flag line is kept so that SetMessages can write the message file anew for the same
    // contest and kinds.
    explicit LoggerPc(std::string_view contest = CqWw, std::string_view kinds = "ZSD")
        : flag_line_(SampleFlagLine(contest, kinds)) {
        WriteSampleFolder(drives, contest, kinds);
    }

    void SetMessages(const std::vector<std::pair<Item, std::string>>& items) {
        drives.WriteLines(CurrentMessageFileName, SampleMessageRows(flag_line_, items));
    }
    // Writes the whole configuration file, so Configure has to come after it. Only the first TNC
    // decides which program StartLogger runs.
    void SetTncs(TncType first, TncType second = TncType::None, std::string_view cluster_call = {}) {
        dual_port_ = first == TncType::DualPort;
        drives.WriteLines(StationConfigName, SampleStationConfig(first, second, cluster_call));
    }
    /// Writes over a part of the configuration line.
    void Configure(Field field, std::string_view text) {
        // Positions count from 1: with first = 5, "AB" replaces the fifth and sixth characters.
        // The length of the text decides how much is replaced, not the width of the field.
        drives.Write(StationConfigName, drives.Read(StationConfigName).replace(field.first - 1, text.size(), text));
    }

    void StartLogger() { Start(dual_port_ ? logger::RunVeskodsp : logger::RunVesko); }
    /// Up to the QSO screen, with the start-up's beeps and bytes out of the way.
    void Load() {
        StartLogger();
        Type("\r");
        TakeBeeps();
        // Without this, the first call of Sent in a test would also return the start-up's bytes.
        for (const char* const port : {"COM1", "COM2", "FOSSIL"}) Far(port).TakeSent();
    }
    void LoadInCqMode() {
        Load();
        Press(Scan::F9);
    }
    void Quit() {
        Press(Scan::AltQ);
        Type("q");
    }
    void PressAll(std::initializer_list<Key> keys) {
        for (const Key key : keys) Press(key);
    }

    /// The bytes since the last call, as UTF-8.
    std::string Sent(const std::string& port = "COM1") { return ToUtf8(Far(port).TakeSent()); }
    // Opens the log again at each call, so it shows what the logger has written by then.
    LogRow LogRowAt(int row) const { return LogFile{drives}.Row(row); }
    int QsoCount() const { return LogFile{drives}.QsoCount(); }
    std::string CopyLog() const { return drives.Read("VESKCOPY.LST"); }

private:
    std::string flag_line_;
    bool dual_port_ = false;
};

}  // namespace vesk::test
