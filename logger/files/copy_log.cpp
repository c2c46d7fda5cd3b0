/*
 * Appends to the record file and turns each PcError into a beep with a prompt or a false result,
 * so that callers can carry on.
 */
#include "logger/files/copy_log.h"

#include "logger/files/failure.h"
#include "logger/records/log.h"

namespace vesk::logger {

void CopyLog::OpenCopyLog() {
    try {
        // Appending nothing yields the file's length and shows at once whether it can be written.
        if (pc_.drives.Append(CopyLogName, "") <= LongestRunningFile) return;
        pc_.screen.Beep();
        PromptWarning(pc_, ErrorNumber::FileTooLong);
    } catch (const PcError& error) {
        pc_.screen.Beep();
        pc_.keyboard.ReadLine(Concat("WARNING!! ", error.what()));
    }
}

bool CopyLog::Write(const Lines& lines) {
    try {
        if (!lines.empty()) pc_.drives.Append(CopyLogName, JoinLines(lines));
        return true;
    } catch (const PcError&) {
        pc_.screen.Beep();
        return false;
    }
}

}  // namespace vesk::logger
