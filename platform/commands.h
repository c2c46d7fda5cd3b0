#pragma once

#include <array>
#include <string>
#include <string_view>

#include "platform/host.h"
#include "platform/text.h"

namespace vesk {

class Drives;
class Ports;
class Screen;

enum class SuiteProgram { Vesko, Veskodsp, Vesksub, Veskutil, Veskhelp };
/// In the order of `SuiteProgram`; each is the file of that name with ".EXE".
inline constexpr std::array<std::string_view, 5> SuiteProgramNames = {"VESKO", "VESKODSP", "VESKSUB", "VESKUTIL",
                                                                      "VESKHELP"};

/// The command interpreter. A command shows its own results and failures on the screen, never throws for them, and
/// returns whether it did all that was asked. Names and tails are data: no shell ever sees them.
class Commands {
public:
    Commands(Host& host, Screen& screen, Drives& drives, Ports& ports)
        : host_(host), screen_(screen), drives_(drives), ports_(ports) {}

    /// COPY. Both names may hold wildcards; `target` may also be a folder, or empty for the current one.
    bool Copy(std::string_view source, std::string_view target = {});
    /// COPY a + b + c target. A missing source is reported and left out; the target may be one of the sources.
    bool Join(const Lines& sources, std::string_view target);
    /// DEL, with wildcards.
    bool Delete(std::string_view pattern);
    bool Type(std::string_view name);
    /// DIR: the names in five columns, sorted by extension.
    bool Dir(std::string_view pattern);
    bool MakeFolder(std::string_view name);
    bool ChangeFolder(std::string_view name);
    bool ChangeDrive(char letter);
    /// SORT < input > output, in byte order.
    bool Sort(std::string_view input, std::string_view output);
    bool Print(std::string_view name);
    /// PKZIP. Files that do not exist are left out.
    bool Zip(std::string_view archive, const Lines& files);
    /// E: the user's editor.
    bool Edit(std::string_view name);

    /// Starts one of the five programs and waits for its end. After a hang-up none is started.
    bool Run(SuiteProgram program, std::string_view tail = {});
    /// Runs the program that a modem hook names; a blank hook does nothing.
    bool RunHook(std::string_view name);
    /// A line typed at the DOS menu, in the case in which it was typed: one of the above, or else a line for the
    /// user's shell. "DOS" opens that shell.
    bool RunTyped(std::string_view line);

private:
    template <class Action>
    bool Attempt(Action action);
    void Report(std::string_view message);
    Lines Expand(std::string_view pattern) const;
    void Start(const Launch& launch);
    bool RunTypedCopy(std::string_view operands);
    bool RunTypedSort(std::string_view operands);

    Host& host_;
    Screen& screen_;
    Drives& drives_;
    Ports& ports_;
};

}  // namespace vesk
