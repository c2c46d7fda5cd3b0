/*
 * Runs a serial device through a non-blocking descriptor and keeps what arrives until someone
 * reads it. Receive moves bytes into received_ or notes an error in unreported_; Read calls it,
 * then hands over the bytes or throws the error. A closed descriptor_ means that the device is
 * away: Write and Receive first call LookForDevice, which opens it again once next_look_ has
 * passed.
 */
#include "platform/linux/serial_line.h"

#include <fcntl.h>
#include <sys/ioctl.h>
#include <termios.h>

#include <array>
#include <cerrno>
#include <cstring>
#include <thread>

#include "platform/linux/device.h"
#include "platform/text.h"

namespace vesk {
namespace {

using namespace std::chrono_literals;
using std::chrono::steady_clock;

// Receive tests this before it appends up to 4096 bytes, so the buffer can end as much as 4095
// bytes above it.
constexpr std::size_t ReceiveBufferSize = 1 << 16;

std::optional<speed_t> SpeedOf(int baud) {
    constexpr std::pair<int, speed_t> Speeds[] = {{75, B75},       {110, B110},      {150, B150},     {300, B300},
                                                  {600, B600},     {1200, B1200},    {1800, B1800},   {2400, B2400},
                                                  {4800, B4800},   {9600, B9600},    {19200, B19200}, {38400, B38400},
                                                  {57600, B57600}, {115200, B115200}};
    for (const auto& [known, speed] : Speeds) {
        if (known == baud) return speed;
    }
    return std::nullopt;
}

tcflag_t FrameOf(const SerialSettings& settings) {
    // Indexed by the number of the parity setting, so the order must stay in step with that
    // enumeration: none, even, odd, mark, space.
    constexpr std::array<tcflag_t, 5> Parities = {0, PARENB, PARENB | PARODD, PARENB | CMSPAR | PARODD,
                                                  PARENB | CMSPAR};
    const int bits = settings.data_bits;
    const tcflag_t size = bits == 5 ? CS5 : bits == 6 ? CS6 : bits == 7 ? CS7 : CS8;
    return size | Parities.at(static_cast<std::size_t>(settings.parity)) | (settings.stop_bits > 1 ? CSTOPB : 0U) |
           (settings.rts_cts ? CRTSCTS : 0U);
}

bool Configure(const Descriptor& line, const SerialSettings& settings) {
    termios modes{};
    if (::tcgetattr(line.Number(), &modes) != 0) return false;
    ::cfmakeraw(&modes);
    // cfmakeraw clears IXON but leaves these input flags as they were.
    modes.c_iflag &= ~tcflag_t{IXOFF | IXANY | INPCK};
    // The old frame must go before the new one is or-ed in. CS5 has no bits set, so over an old
    // CS8 it would still mean eight.
    modes.c_cflag &= ~tcflag_t{CSIZE | PARENB | PARODD | CMSPAR | CSTOPB | CRTSCTS};
    modes.c_cflag |= CLOCAL | CREAD | FrameOf(settings);
    if (const std::optional<speed_t> speed = SpeedOf(settings.speed)) ::cfsetspeed(&modes, *speed);
    // A pseudo-terminal takes the rest but refuses parity and short characters, which it has no use for.
    return ::tcsetattr(line.Number(), TCSANOW, &modes) == 0 || errno == EINVAL;
}

}  // namespace

SerialLine::SerialLine(std::string name, std::filesystem::path device, const SerialSettings& settings)
    : name_(std::move(name)), device_(std::move(device)), settings_(settings) {
    // Speed 0 passes: SpeedOf finds nothing for it, and Configure leaves the device at the speed
    // it has.
    if (settings.speed != 0 && !SpeedOf(settings.speed)) {
        throw Failure(ErrorCode::DeviceUnavailable, "no such speed:" + NumText(settings.speed));
    }
    Open();
    if (!descriptor_.IsOpen()) {
        throw Failure(ErrorCode::DeviceUnavailable, errno == ENOTTY ? "not a serial device" : std::strerror(errno));
    }
}

SerialLine::~SerialLine() {
    // The last command must get out, however much text is ahead of it, but closing a stalled line would wait half a
    // minute for it.
    const auto unsent = [this] {
        int count = 0;
        // A descriptor that cannot be asked counts as having nothing unsent, so a lost device ends
        // the wait at once.
        return ::ioctl(descriptor_.Number(), TIOCOUTQ, &count) == 0 ? count : 0;
    };
    for (int before = unsent(); before > 0; before = unsent()) {
        // The limit starts anew whenever the count falls. With 300 bytes waiting, 299 within two
        // seconds earns another two; still 300 means a stalled line, and the rest is thrown away.
        const auto limit = steady_clock::now() + 2s;
        while (unsent() >= before && steady_clock::now() < limit) std::this_thread::sleep_for(10ms);
        if (unsent() >= before) {
            ::tcflush(descriptor_.Number(), TCOFLUSH);
            return;
        }
    }
}

void SerialLine::Open() {
    // Set before the attempt, so that a failed one also puts off the next by a second.
    next_look_ = steady_clock::now() + 1s;
    Descriptor line{::open(device_.c_str(), O_RDWR | O_NOCTTY | O_NONBLOCK | O_CLOEXEC)};
    if (line.IsOpen() && Configure(line, settings_)) descriptor_ = std::move(line);
}

void SerialLine::LookForDevice() {
    if (!descriptor_.IsOpen() && steady_clock::now() >= next_look_) Open();
}

// Leaves received_ alone: bytes that came before the loss can still be read.
void SerialLine::Lose() {
    descriptor_.Close();
    next_look_ = steady_clock::now() + 1s;
}

PcError SerialLine::Failure(ErrorCode code, std::string_view reason) const {
    return {code, Concat(name_, " (", FromUtf8(device_.native()), "): ", reason)};
}

void SerialLine::Write(std::string_view bytes) {
    LookForDevice();
    // Only the first byte waits for a stalled line, or a long message would hold up the operator for minutes.
    if (WriteToDevice(descriptor_.Number(), bytes, stalled_ ? 0ms : 500ms).empty()) {
        stalled_ = false;
        return;
    }
    stalled_ = errno == ETIMEDOUT;
    // A timeout keeps the device open; other errors close it. One already closed is not lost
    // again, or frequent writes would keep pushing next_look_ ahead and the device would not be
    // looked for.
    if (!stalled_ && descriptor_.IsOpen()) Lose();
    throw Failure(ErrorCode::DeviceIo, stalled_ ? "takes no bytes" : "unplugged");
}

void SerialLine::Receive() {
    LookForDevice();
    if (!descriptor_.IsOpen()) return;
    std::array<char, 4096> bytes;
    const ssize_t count = ::read(descriptor_.Number(), bytes.data(), bytes.size());
    if (count < 0 && errno == EAGAIN) return;
    news_ = true;
    // End of file counts as a loss just as an error does.
    if (count <= 0) {
        Lose();
        unreported_ = ErrorCode::DeviceIo;
    } else if (received_.size() >= ReceiveBufferSize) {
        // The bytes just read are dropped and the older ones kept.
        unreported_ = ErrorCode::BufferOverflow;
    } else {
        received_.append(bytes.data(), static_cast<std::size_t>(count));
    }
}

std::string SerialLine::Read() {
    Receive();
    // Bytes come before the error: if "abc" arrives and the device then goes away, one Read gives
    // "abc" and the next throws.
    if (received_.empty() && unreported_) {
        const ErrorCode code = *std::exchange(unreported_, std::nullopt);
        throw Failure(code, code == ErrorCode::DeviceIo ? "unplugged" : "received bytes were lost");
    }
    // Stays set while an error is pending, so that the caller is told to come back for it.
    news_ = unreported_.has_value();
    return std::exchange(received_, {});
}

}  // namespace vesk
