/*
 * Checks how port settings and the host's device list are read, and how a SerialLine behaves on a
 * pseudo terminal whose far end the test holds as a Pty. The far end can send, drain, stall or
 * unplug. Because bytes and hang-ups take time to arrive, many checks are repeated through
 * Eventually until they hold.
 */
#include <gmock/gmock.h>

#include "platform/linux/host_conf.h"
#include "platform/linux/serial_line.h"
#include "tests/support/pty.h"
#include "tests/support/test_pc.h"

namespace vesk::test {
namespace {

using testing::HasSubstr;
using testing::ThrowsMessage;

// True only for a PcError with this very code. Success and any other code both give false, so a
// negated call does not by itself prove success.
template <class Action>
bool Fails(ErrorCode code, Action action) {
    try {
        action();
        return false;
    } catch (const PcError& error) {
        return error.Code() == code;
    }
}

TEST(Ports, TakeTheirSettingsFromTheParameterString) {
    // Fields left empty fall back to 8 data bits and 1 stop bit. The last flag is set by CS500,
    // but not by a bare CS.
    const struct {
        std::string_view spec;
        SerialSettings settings;
    } cases[] = {
        {"COM2:9600,N,8,1,CS,DS,CD  ", {9600, Parity::None, 8, 1, false}},
        {"com2:1200,E,7,2,CS500", {1200, Parity::Even, 7, 2, true}},
        {"COM2:4800,O,,,RS", {4800, Parity::Odd, 8, 1, false}},
    };
    for (const auto& each : cases) {
        TestPc pc;
        pc.Start([&](Pc& inner, const std::string&) {
            inner.ports.OpenCom(each.spec);
            return ExitStatus::Done;
        });
        EXPECT_EQ(pc.Far("COM2").settings, each.settings) << each.spec;
    }
}

TEST(HostConf, NamesABadLine) {
    const Station station;
    const auto read = [&](std::string_view text) {
        station.drives.Write("CONF", text);
        return ReadHostConf(station.drives.Resolve("CONF"));
    };
    EXPECT_EQ(read("# rig\n\n com1\t= /dev/ttyS0 # TNC\n"), (Devices{{"COM1", "/dev/ttyS0"}}));
    for (const std::string_view bad : {"COM5 = /dev/x", "COM2 /dev/x", "COM2 =", "COM1 = /dev/y"}) {
        EXPECT_THAT([&] { read(Concat("COM1 = /dev/x\n", bad)); }, ThrowsMessage<PcError>(HasSubstr("line 2")));
    }
}

TEST(SerialLine, PassesEveryByteAtTheSpeedAskedFor) {
    Pty far;
    SerialLine line{"COM1", far.Device(), {4800, Parity::Even, 7, 2, false}};
    const termios modes = far.Modes();
    EXPECT_EQ(::cfgetospeed(&modes), speed_t{B4800});
    EXPECT_NE(modes.c_cflag & CSTOPB, 0U);

    std::string all;
    // All 256 codes are sent because a terminal in its usual mode would act on some of them, such
    // as Ctrl-C, or change line ends.
    for (int code = 0; code < 256; ++code) all += Chr(code);
    line.Write(all);
    EXPECT_EQ(far.TakeUntil("\xFF"), all);
    far.Send(all);
    std::string received;
    // A single Read may return only a part, so the parts are added up.
    EXPECT_TRUE(Eventually([&] { return (received += line.Read()) == all; }));
}

TEST(SerialLine, AStalledLineFailsAndRecovers) {
    Pty far;
    SerialLine line{"COM1", far.Device(), {}};
    // Nobody reads the far end, so a mebibyte fills the buffers and Write has to give up instead
    // of waiting for ever.
    EXPECT_TRUE(Fails(ErrorCode::DeviceIo, [&] { line.Write(Blanks(1 << 20)); }));
    EXPECT_TRUE(Eventually([&] {
        far.Take();
        return !Fails(ErrorCode::DeviceIo, [&] { line.Write("x"); });
    }));
}

TEST(SerialLine, AnUnpluggedLineFailsAndWorksAgainWhenItIsBack) {
    const Station station;
    // The line is opened through this link, so the test can take the device away and later put
    // another one under the same name.
    const auto device = station.drives.Resolve("TNC");
    Pty first;
    Pty second;
    std::filesystem::create_symlink(first.Device(), device);
    SerialLine line{"COM1", device, {}};

    first.Unplug();
    std::filesystem::remove(device);
    EXPECT_TRUE(Eventually([&] { return Fails(ErrorCode::DeviceIo, [&] { line.Read(); }); }));
    EXPECT_TRUE(Fails(ErrorCode::DeviceIo, [&] { line.Write("lost"); }));

    std::filesystem::create_symlink(second.Device(), device);
    EXPECT_TRUE(Eventually([&] { return !Fails(ErrorCode::DeviceIo, [&] { line.Write("back"); }); }));
    // The text must be exactly "back": "lost" failed and may not be sent later.
    EXPECT_EQ(second.TakeUntil("back"), "back");
}

TEST(SerialLine, BytesLeftUnreadOverflow) {
    Pty far;
    SerialLine line{"COM1", far.Device(), {}};
    for (int kilobyte = 0; kilobyte < 80; ++kilobyte) {
        far.Send(Blanks(1024));
        // Waiting for each kilobyte to be received keeps the terminal's own buffer from filling,
        // so the 81920 bytes pile up in the line, where the next Read reports the overflow.
        Eventually([&] {
            line.Receive();
            return line.TakeNews();
        });
    }
    EXPECT_TRUE(Eventually([&] { return Fails(ErrorCode::BufferOverflow, [&] { line.Read(); }); }));
}

}  // namespace
}  // namespace vesk::test
