#pragma once

#include <filesystem>
#include <map>
#include <string>

namespace vesk {

/// The device behind each of COM1 to COM4, FOSSIL and LPT1 that has one.
using Devices = std::map<std::string, std::filesystem::path>;

/// Reads host.conf, which may be missing. A bad line throws `PcError` with its number.
Devices ReadHostConf(const std::filesystem::path& file);

}  // namespace vesk
