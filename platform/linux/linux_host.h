/*
 * Puts a Linux terminal, its signals, serial devices and child programs behind the Host interface.
 * Input, waiting, ports, printing and launches go through one object, which shares the terminal
 * and the stop flag among them. VideoMemory hands out a reference into terminal_, so it must not
 * be used after the host is gone.
 */
#pragma once

#include <chrono>
#include <memory>
#include <vector>

#include "platform/host.h"
#include "platform/linux/descriptor.h"
#include "platform/linux/host_conf.h"
#include "platform/linux/serial_line.h"
#include "platform/linux/terminal.h"
#include "platform/text.h"

namespace vesk {

/// The machine under the PC when that is Linux. All waiting is one `poll` on the keyboard, the ports and the signals.
class LinuxHost final : public Host {
public:
    LinuxHost(Devices devices, std::optional<int> parents_screen);

    Video& VideoMemory() override { return terminal_.VideoMemory(); }
    void ShowProgress() override;

    std::optional<Input> PollInput() override;
    std::optional<Input> WaitForInput(std::optional<Duration> limit) override;
    void Sleep(Duration length) override;
    Instant Now() const override;
    Duration Uptime() const override;

    std::unique_ptr<Port> OpenPort(const std::string& name, const SerialSettings& settings) override;
    bool SendToPrinter(std::string_view bytes) override;
    Outcome Run(const Launch& launch, const Drives& drives) override;

private:
    enum class Keys { Ignore, ReadAhead, Watch };

    std::vector<std::shared_ptr<SerialLine>> OpenLines();
    bool PortsHaveNews();
    bool Poll(std::optional<Duration> limit, Keys keys);
    void TakeSignals();
    void TakeTerminal();
    void Show();
    // Either cause is enough: the flag, which starts out false, or the end of the terminal's
    // input, which is asked for afresh at each call.
    bool HasHungUp() const { return told_to_stop_ || terminal_.InputHasEnded(); }

    Outcome RunChild(const Launch& launch, const Drives& drives, const Lines& variables = {});
    int WaitForChild(pid_t child, Launch::Kind kind);
    void WaitForEnter();
    Outcome RunSuiteProgram(Launch launch, const Drives& drives);
    Outcome RunOnTerminal(const Launch& launch, const Drives& drives);

    Devices devices_;
    // Members are built in this order and destroyed in reverse, so signals_ is there before
    // terminal_ and outlives it.
    Descriptor signals_;
    Terminal terminal_;
    // Weak, so that this list keeps no line open: when the last shared owner lets go, SerialLine's
    // destructor runs and the entry expires. Lock an entry and test it before use.
    std::vector<std::weak_ptr<SerialLine>> lines_;
    Duration progress_due_;
    bool told_to_stop_ = false;
    bool terminal_lent_ = false;
};

}  // namespace vesk
