/*
 * Extends the simulated PC with what the tool tests share: starting VESKSUB with its answers,
 * typing while the disk is full, and reading or damaging text files by line. Line numbers count
 * from 1, and text passes in and out as UTF-8 while the files keep their own character set.
 */
#pragma once

#include <gmock/gmock.h>

#include "tests/support/samples.h"
#include "tests/support/test_pc.h"
#include "tools/vesksub.h"

namespace vesk::test {

using testing::ElementsAre;
using testing::EndsWith;
using testing::HasSubstr;
using testing::Not;
using testing::StartsWith;

class ToolsPc : public TestPc {
public:
    using TestPc::Press;

    void Vesksub(std::string_view tail, std::string_view keys = {}) {
        Start(tools::RunVesksub, tail);
        Type(keys);
    }

    void Press(Key key, int times) {
        for (int n = 0; n < times; ++n) Press(key);
    }

    // The disk is full for as long as the local object lives, so the program must be running
    // before this call.
    void TypeWithFullDisk(std::string_view keys) {
        const FullDisk full_disk;
        Type(keys);
    }

    /// Line `number` of a text file, in UTF-8.
    std::string Line(std::string_view name, int number) const {
        return ToUtf8(drives.ReadLines(name).at(static_cast<std::size_t>(number - 1)));
    }

    // A count above the present length adds empty lines.
    void KeepLines(std::string_view name, int count) const {
        Lines lines = drives.ReadLines(name);
        lines.resize(static_cast<std::size_t>(count));
        drives.WriteLines(name, lines);
    }

    void ReplaceLine(std::string_view name, int number, std::string_view text) const {
        Lines lines = drives.ReadLines(name);
        lines.at(static_cast<std::size_t>(number - 1)) = FromUtf8(text);
        drives.WriteLines(name, lines);
    }

    /// A field of every QSO of the log.
    Lines Column(Field field) const {
        // The log is opened anew at each call, so the column shows what is on the disk by then.
        const LogFile log{drives};
        Lines column;
        for (int row = FirstQsoRow; row < log.NextFreeRow(); ++row) column.push_back(log.Row(row)[field]);
        return column;
    }
};

}  // namespace vesk::test
