/*
 * Builds the map from port name to device path line by line; the first line that breaks a rule
 * ends the reading with an error, so the caller gets all the devices or none.
 */
#include "platform/linux/host_conf.h"

#include <algorithm>
#include <array>

#include "platform/linux/file.h"
#include "platform/text.h"

namespace vesk {

Devices ReadHostConf(const std::filesystem::path& file) {
    constexpr std::array<std::string_view, 6> Names = {"COM1", "COM2", "COM3", "COM4", "FOSSIL", "LPT1"};
    Devices devices;
    // A path that cannot be examined counts as missing too, because this overload returns false
    // where the other would throw.
    if (std::error_code ignored; !std::filesystem::exists(file, ignored)) return devices;

    int number = 0;
    for (std::string line : SplitLines(ReadFile(file))) {
        ++number;
        const auto bad_line = [&](std::string_view reason) {
            return PcError(ErrorCode::DeviceUnavailable,
                           Concat(FromUtf8(file.native()), ", line", NumText(number), ": ", reason));
        };
        std::ranges::replace(line, ascii::Tab, ' ');
        line = line.substr(0, line.find('#'));
        if (IsBlank(line)) continue;

        const std::size_t equals = line.find('=');
        const std::string name = Upper(Trim(line.substr(0, equals)));
        const std::string device = equals == std::string::npos ? "" : Trim(line.substr(equals + 1));
        if (device.empty()) throw bad_line("write it as  COM1 = /dev/ttyUSB0");
        if (std::ranges::count(Names, name) == 0) throw bad_line("the names are COM1 to COM4, FOSSIL and LPT1");
        // A relative device is taken from the folder of the file itself, while an absolute one
        // such as /dev/ttyUSB0 replaces that folder.
        if (!devices.emplace(name, file.parent_path() / device).second) throw bad_line(name + " is named twice");
    }
    return devices;
}

}  // namespace vesk
