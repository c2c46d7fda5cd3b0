#include <sys/resource.h>

#include <cstdio>
#include <cstdlib>
#include <span>

#include "platform/linux/inheritance.h"
#include "platform/linux/linux_host.h"
#include "platform/pc.h"

namespace vesk {
namespace {

namespace fs = std::filesystem;

fs::path VeskHome() {
    const char* const chosen = std::getenv("VESK_HOME");
    const char* const user = std::getenv("HOME");
    fs::path home = fs::absolute(
        chosen != nullptr && *chosen != '\0' ? fs::path{chosen} : fs::path{user != nullptr ? user : "."} / "vesk");
    ::setenv("VESK_HOME", home.c_str(), 1);  // a child starts in another folder
    return home;
}

/// A hold takes a descriptor for each file of the folder, and a folder may hold more files than the usual limit.
void AllowEveryDescriptor() {
    rlimit limit{};
    if (::getrlimit(RLIMIT_NOFILE, &limit) != 0 || limit.rlim_cur == limit.rlim_max) return;
    limit.rlim_cur = limit.rlim_max;
    ::setrlimit(RLIMIT_NOFILE, &limit);
}

std::string CommandTail(std::span<char*> arguments) {
    std::string tail;
    for (const char* const argument : arguments) tail += Concat(' ', FromUtf8(argument));
    return tail;
}

}  // namespace

int RunOnLinux(const Program& program, int argc, char** argv) {
    try {
        const fs::path home = VeskHome();
        const std::optional<Inheritance> parent = Inheritance::Take();
        Drives drives{home, parent ? parent->place : Drives::PlaceOf(home, fs::current_path())};
        Program to_run = program;
        Devices devices;
        try {
            AllowEveryDescriptor();
            drives.HoldFolder();
            devices = ReadHostConf(home / "host.conf");
        } catch (const PcError& refusal) {
            if (!parent) throw;
            // The parent would draw over a plain message, so this one goes on the screen and waits for a key.
            to_run = [refusal](Pc&, const std::string&) -> ExitStatus { throw PcError{refusal}; };
        }

        LinuxHost host{std::move(devices), parent ? std::optional{parent->screen} : std::nullopt};
        Pc pc{host, std::move(drives)};
        return static_cast<int>(RunToEnd(to_run, pc, CommandTail({argv + 1, argv + argc})));
    } catch (const std::exception& error) {
        for (const std::string& line : BrokenAtBlanks(error.what(), ScreenColumns)) {
            std::fprintf(stderr, "%s\n", ToUtf8(line).c_str());
        }
        return static_cast<int>(ExitStatus::Failed);
    }
}

}  // namespace vesk
