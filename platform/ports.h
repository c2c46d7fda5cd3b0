#pragma once

#include <memory>
#include <string>
#include <string_view>

namespace vesk {

class Drives;
class Host;

enum class Parity { None, Even, Odd, Mark, Space };

struct SerialSettings {
    int speed = 0;  ///< baud; 0 leaves it as the device has it
    Parity parity = Parity::None;
    int data_bits = 8;
    int stop_bits = 1;
    bool rts_cts = false;

    bool operator==(const SerialSettings&) const = default;
};

/// An open serial line; it is closed when destroyed. A line that stalls or is unplugged throws `PcError` with
/// `DeviceIo`, one whose bytes were left unread for too long with `BufferOverflow`. It stays usable after either.
class Port {
public:
    Port() = default;
    Port(const Port&) = delete;
    Port& operator=(const Port&) = delete;
    virtual ~Port() = default;

    virtual void Write(std::string_view bytes) = 0;
    /// All that has arrived; it does not wait.
    virtual std::string Read() = 0;
};

/// The serial ports and the printer. A port that cannot be opened throws `PcError` with `DeviceUnavailable`.
class Ports {
public:
    Ports(Host& host, const Drives& drives) : host_(host), drives_(drives) {}

    /// By a parameter string such as "COM1:9600,N,8,1,CS,DS,CD".
    std::unique_ptr<Port> OpenCom(std::string_view port_spec);
    std::unique_ptr<Port> OpenCom(int number, const SerialSettings& settings);
    /// The link to a sound-card modem program. Every byte passes, XON and XOFF too: they occur among its status bytes.
    std::unique_ptr<Port> OpenFossil();

    /// Sends to LPT1; without a printer, appends to LPT1.PRN in the current folder.
    void Print(std::string_view bytes);

private:
    Host& host_;
    const Drives& drives_;
};

}  // namespace vesk
