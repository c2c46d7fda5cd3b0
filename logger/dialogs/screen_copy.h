#pragma once

#include "logger/files/copy_log.h"
#include "logger/tnc/receiver.h"

namespace vesk::logger {

// What the receive windows hold, into the copy log. Each says on the screen whether that worked.
void CopyHfWindowsToLog(Pc& pc, CopyLog& copy_log, Receiver& windows, std::string_view worked_call);
void CopyPacketWindowToLog(Pc& pc, CopyLog& copy_log, Receiver& windows);

}  // namespace vesk::logger
