#include "platform/linux/process.h"

#include <fcntl.h>
#include <sys/mman.h>
#include <sys/prctl.h>
#include <sys/wait.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <csignal>
#include <string_view>

#include "platform/linux/descriptor.h"
#include "platform/linux/environment.h"
#include "platform/linux/file.h"

namespace vesk {
namespace {

std::vector<char*> PointersTo(Lines& texts) {
    std::vector<char*> pointers;
    for (std::string& text : texts) pointers.push_back(text.data());
    pointers.push_back(nullptr);
    return pointers;
}

std::string_view NameOf(std::string_view variable) { return variable.substr(0, variable.find('=')); }

/// A shell takes the last of two variables of one name, so an inherited one is left out where we give our own.
Lines EnvironmentWith(const Lines& ours) {
    const auto is_ours = [&](std::string_view variable) {
        return std::ranges::any_of(ours, [&](const std::string& mine) { return NameOf(mine) == NameOf(variable); });
    };
    Lines environment = ours;
    for (char** variable = environ; *variable != nullptr; ++variable) {
        if (!is_ours(*variable)) environment.emplace_back(*variable);
    }
    return environment;
}

/// In the child, between fork and exec.
void Prepare(Launch::Kind kind, const Descriptor& output) {
    if (kind == Launch::Kind::Suite) {
        // It keeps our blocked signals, so that a stop which comes early is still an orderly one.
        ::prctl(PR_SET_PDEATHSIG, SIGTERM);
        return;
    }
    sigset_t none;
    ::sigemptyset(&none);
    ::sigprocmask(SIG_SETMASK, &none, nullptr);
    if (kind == Launch::Kind::Quiet) {
        ::setsid();  // a Ctrl-C meant for a shell line must not end the modem program that a hook has left running
        ::dup2(::open("/dev/null", O_RDONLY | O_CLOEXEC), STDIN_FILENO);
        ::dup2(output.Number(), STDOUT_FILENO);
        ::dup2(output.Number(), STDERR_FILENO);
    }
}

std::string BeginningOf(const Descriptor& file) {
    std::array<char, 4096> bytes{};
    const ssize_t count = ::pread(file.Number(), bytes.data(), bytes.size(), 0);
    return {bytes.data(), static_cast<std::size_t>(std::max<ssize_t>(count, 0))};
}

}  // namespace

bool IsOnPath(const std::string& program) {
    return std::ranges::any_of(Split(Setting("PATH"), ':'),
                               [&](const std::string& folder) { return IsRunnable(folder + '/' + program); });
}

int WaitForChild(pid_t child) {
    int status = 0;
    while (::waitpid(child, &status, 0) < 0 && errno == EINTR) {
    }
    return status;
}

Outcome RunProcess(const Launch& launch, const std::filesystem::path& folder, const Lines& variables,
                   const Waiter& wait) {
    Lines arguments = launch.arguments;
    Lines environment = EnvironmentWith(variables);
    const std::vector<char*> argv = PointersTo(arguments);
    const std::vector<char*> envp = PointersTo(environment);

    // Files, not pipes: a modem program that a hook leaves running may keep them open and go on printing.
    const Descriptor output{::memfd_create("output", MFD_CLOEXEC)};
    const Descriptor not_started{::memfd_create("not-started", MFD_CLOEXEC)};

    const pid_t child = ::fork();
    if (child < 0) return {};
    if (child == 0) {
        Prepare(launch.kind, output);
        if (::chdir(folder.c_str()) == 0) ::execvpe(argv.front(), argv.data(), envp.data());
        ::_exit(::write(not_started.Number(), "!", 1) == 1 ? 127 : 126);
    }
    const int status = wait(child);
    return {.started = BeginningOf(not_started).empty(),
            .succeeded = status == 0,
            .output = BeginningOf(output),
            .crashed = WIFSIGNALED(status)};
}

}  // namespace vesk
