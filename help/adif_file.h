// The syntax of an ADIF file: fields "<NAME:length>value", a header that ends in <EOH>, records that end in <EOR>.
#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace vesk::help {

/// The values of a record under their tag names in capitals.
using AdifRecord = std::map<std::string, std::string>;

struct AdifFile {
    std::vector<AdifRecord> records;
    AdifRecord unfinished;  ///< what stands behind the last <EOR>
};

/// Takes any text: what is no field is passed over.
AdifFile ParseAdif(std::string_view text);

std::string AdifField(std::string_view name, std::string_view value);

}  // namespace vesk::help
