#pragma once

#include "logger/files/logbook.h"
#include "logger/qso/current_qso.h"

namespace vesk::logger {

/// Finds the earlier QSOs, the countries and the name of the call that is being worked.
inline void LookUpCall(CurrentQso& qso, const Logbook& logbook, Band band) {
    qso.progress.earlier = logbook.Scoring().CheckCall(qso.call, band);
    qso.countries = logbook.Scoring().LookUpPrefix(qso.call, band);
    qso.name = logbook.Names().LookUpName(qso.call);
    qso.progress.name_shown = true;
}

}  // namespace vesk::logger
