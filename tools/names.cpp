/*
 * Opens the name file and changes single records in it, reporting a missing or full file on the
 * screen.
 */
#include "tools/names.h"

#include "logger/records/suite_error.h"
#include "tools/console.h"

namespace vesk::tools {

NameFile OpenNameFile(Pc& pc) {
    NameFile names{pc.drives};
    if (names.IsMissing()) {
        pc.screen.Beep();
        pc.screen.PrintLine("Warning  error#5, --NAME7.HAM-- missing");
    } else {
        pc.screen.PrintLine(Printed(names.FirstFreeName()) + " / " + Printed(names.NameRecordCount()));
    }
    return names;
}

void UpdateNameRecord(Pc& pc, NameFile& names, std::string_view call, std::string_view name) {
    constexpr int SpareRecords = 10;
    if (Length(name) < 2) return;
    // Ten records are held back. Of 500, a first free one of 490 leaves room 0: a warning, and the
    // name is still filed. At 491 the run ends before the file is touched, even for a deletion.
    const int room = names.NameRecordCount() - SpareRecords - names.FirstFreeName();
    if (room <= 0) {
        pc.screen.Beep();
        pc.screen.PrintLine("NAME7.HAM is full  run VESKUTIL NAME  (select A in menu)", colour::Warning);
        PromptOneKey(pc);
        if (room < 0) throw EndOfRun{ExitStatus::Failed};
    }
    if (name == "**") {
        names.Delete(BaseCall(call));
    } else if (!names.Store(BaseCall(call), name)) {
        throw SuiteError{ErrorNumber::NameFileDamaged};
    }
}

}  // namespace vesk::tools
