/*
 * Turns requests for a serial port into calls on the host, and passes printer output to the host
 * or else to a file. The text form of `OpenCom` parses its parameters and goes on to the numeric
 * form, which alone checks the port's range. A speed, parity or bit count that cannot be read is
 * replaced by a default.
 */
#include "platform/ports.h"

#include <algorithm>

#include "platform/drives.h"
#include "platform/error.h"
#include "platform/host.h"
#include "platform/text.h"

namespace vesk {
namespace {

constexpr int ComPorts = 4;

/// The parameters between the commas; one that is left out stays as an empty text.
Lines Parameters(std::string_view list) {
    // Starting with one empty text keeps `back` valid: "9600,,8" gives "9600", "" and "8".
    Lines parameters(1);
    for (const char c : Upper(Without(list, ' '))) {
        if (c == ',') {
            parameters.emplace_back();
        } else {
            parameters.back() += c;
        }
    }
    return parameters;
}

Parity ParityOf(std::string_view letter) {
    // The order must match `Parity`, as the index is cast to it: E is 1, which is `Even`.
    constexpr std::string_view Letters = "NEOMS";
    const std::size_t index = Letters.find(CharAt(letter, 1));
    return letter.size() == 1 && index != std::string_view::npos ? static_cast<Parity>(index) : Parity::None;
}

SerialSettings SettingsOf(Lines parameters) {
    // "CS" with a time limit waits for the other side's CTS. The other options concern lines that are ignored here.
    const bool rts_cts = std::ranges::any_of(
        parameters, [](const std::string& option) { return option.starts_with("CS") && Val(Mid(option, 3)) > 0; });
    // Makes the four indexes below valid when parameters are left out. It also cuts off the
    // options, so the search for "CS" has to come first.
    parameters.resize(4);
    const auto number_or = [](const std::string& text, int otherwise) {
        return IsNumber(text) ? WholeVal(text) : otherwise;
    };
    return {.speed = number_or(parameters[0], 0),
            .parity = ParityOf(parameters[1]),
            .data_bits = number_or(parameters[2], 8),
            .stop_bits = number_or(parameters[3], 1),
            .rts_cts = rts_cts};
}

}  // namespace

std::unique_ptr<Port> Ports::OpenCom(std::string_view port_spec) {
    // The colon in column 5 leaves room for one digit, so "COM10:" is refused here.
    if (Upper(Left(port_spec, 3)) != "COM" || CharAt(port_spec, 5) != ':') {
        throw PcError(ErrorCode::DeviceUnavailable, Trim(port_spec) + ": not a COM port");
    }
    return OpenCom(WholeVal(Mid(port_spec, 4, 1)), SettingsOf(Parameters(Mid(port_spec, 6))));
}

std::unique_ptr<Port> Ports::OpenCom(int number, const SerialSettings& settings) {
    const std::string name = "COM" + std::to_string(number);
    if (number < 1 || number > ComPorts) throw PcError(ErrorCode::DeviceUnavailable, name + ": no such port");
    return host_.OpenPort(name, settings);
}

std::unique_ptr<Port> Ports::OpenFossil() { return host_.OpenPort("FOSSIL", {}); }

void Ports::Print(std::string_view bytes) {
    if (!host_.SendToPrinter(bytes)) drives_.Append("LPT1.PRN", bytes);
}

}  // namespace vesk
