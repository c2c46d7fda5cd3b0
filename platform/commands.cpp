/*
 * Carries out the interpreter's commands by calls on the drives, the screen, the printer port and
 * the host. A typed line enters at RunTyped, which picks a suite program, a built-in command or
 * the user's shell, in that order. The commands do their work inside Attempt, which turns a
 * PcError into a message and a false result, so the helpers below them are free to throw. Programs
 * are described by a Launch and all go through Start. Copying, joining, deleting, sorting into a
 * file and editing first hold the folders of the file they change, and the hold must last until
 * the change is done.
 */
#include "platform/commands.h"

#include <algorithm>
#include <array>
#include <optional>

#include "platform/drives.h"
#include "platform/error.h"
#include "platform/linux/environment.h"
#include "platform/linux/file.h"
#include "platform/linux/process.h"
#include "platform/screen.h"

namespace vesk {
namespace {

// The setting is split into words, so that "nano -w" becomes a program and its option; Edit adds
// the file's name as the last argument. A blank setting counts as none.
Lines EditorCommand() {
    for (const char* const name : {"VISUAL", "EDITOR"}) {
        if (!IsBlank(Setting(name))) return Split(Setting(name));
    }
    return {IsOnPath("nano") ? "nano" : "vi"};
}

std::string UserShell() { return Setting("SHELL").empty() ? "/bin/sh" : Setting("SHELL"); }

// Every line ends in "\n" here, the last one too, whatever the file had. Edit compares the
// editor's result with this form and not with the bytes on the disk.
std::string AsUtf8File(std::string_view bytes) {
    std::string text;
    for (const std::string& line : SplitLines(bytes)) text += ToUtf8(line) + '\n';
    return text;
}

// A tab fills up to the next multiple of 8: after 3 characters it gives 5 blanks, after 8 it gives
// 8. The count is right because a code page character is one byte and one column.
std::string WithTabsExpanded(std::string_view line) {
    std::string text;
    for (const char c : line) text += c == ascii::Tab ? Blanks(8 - Length(text) % 8) : Chr(c);
    return text;
}

// The dot belongs to the result. Without a dot, rfind gives npos, which the minimum turns into the
// end of the name, so the extension is empty and sorts first.
std::string ExtensionOf(std::string_view name) { return Upper(name.substr(std::min(name.rfind('.'), name.size()))); }

// A name that already ends in a separator or a colon gets "*" alone: "C:" gives "C:*", "C:\LOG"
// gives "C:\LOG\*". An empty name gives "*", the current folder.
std::string EverythingIn(std::string_view folder) {
    return Concat(folder, BaseName(folder).empty() ? "" : Contains(folder, '/') ? "/" : "\\", '*');
}

/// A copy's name when the target has wildcards: "*.BAK" makes LOGI.BAK of LOGI.ASC.
std::string NameAfter(std::string_view pattern, std::string_view name) {
    // "*" takes the rest of the part from the position reached and ends the work, and "?" takes
    // the character at its own position, or nothing past the end. "A*" on "LOGI" gives "AOGI".
    const auto filled = [](std::string_view wanted, std::string_view part) {
        std::string text;
        for (const char c : wanted) {
            if (c == '*') return text + Mid(part, Length(text) + 1);
            text += c == '?' ? Mid(part, Length(text) + 1, 1) : Chr(c);
        }
        return text;
    };
    const auto stem = [](std::string_view whole) { return whole.substr(0, whole.rfind('.')); };
    // Without a dot the pattern covers the whole name, so "*" keeps LOGI.ASC as it is. Otherwise
    // stem and extension are filled apart; "*.*" on LOGI leaves a lone ".", which is dropped.
    if (!Contains(pattern, '.')) return filled(pattern, name);
    const std::string extension = filled(pattern.substr(stem(pattern).size()), name.substr(stem(name).size()));
    return filled(stem(pattern), stem(name)) + (extension == "." ? "" : extension);
}

/// The words of a typed line without its switches (/B, /W, /O:E), which change nothing here.
Lines OperandsOf(std::string_view text) {
    Lines words = Split(text);
    // The third character tells switches from paths: "/O:E" and "/B/W" go, "/tmp/LOG" stays.
    std::erase_if(words, [](const std::string& word) {
        return word.starts_with('/') && (word.size() == 2 || CharAt(word, 3) == ':' || CharAt(word, 3) == '/');
    });
    return words;
}

}  // namespace

// Only a PcError becomes a message and false. Any other exception type passes through to the
// caller of the command.
template <class Action>
bool Commands::Attempt(Action action) {
    try {
        action();
        return true;
    } catch (const PcError& error) {
        Report(error.what());
        return false;
    }
}

void Commands::Report(std::string_view message) { screen_.PrintLines(BrokenAtBlanks(message, ScreenColumns)); }

// Throws where Drives::List would give an empty list, so a command that loops over the names
// cannot report success for having done nothing.
Lines Commands::Expand(std::string_view pattern) const {
    Lines names = drives_.List(pattern);
    if (names.empty()) throw PcError(ErrorCode::FileNotFound, Trim(pattern) + ": file not found");
    return names;
}

void Commands::Start(const Launch& launch) {
    const Outcome outcome = host_.Run(launch, drives_);
    // The output is shown before any failure is thrown, so that the program's own words stand
    // above the message. The hold is renewed before the throws as well, because a program that
    // failed may still have left new files.
    screen_.PrintLines(SplitLines(FromUtf8(outcome.output)));
    drives_.RenewHold();
    const std::string program = BaseName(FromUtf8(launch.arguments.front()));
    if (!outcome.started) throw PcError(ErrorCode::FileNotFound, program + ": cannot be started");
    // A quiet program fails by its exit status, a suite program only by a crash. Terminal programs
    // and shell lines count as failed only when they could not be started.
    const bool failed =
        launch.kind == Launch::Kind::Quiet ? !outcome.succeeded : launch.kind == Launch::Kind::Suite && outcome.crashed;
    if (failed) throw PcError(ErrorCode::DeviceIo, program + ": failed");
}

bool Commands::Copy(std::string_view source, std::string_view target) {
    Lines sources;
    if (!Attempt([&] { sources = Expand(source); })) return false;
    std::string whole = Trim(target);
    // A folder becomes a wildcard target, so each copy keeps its name. An empty target resolves to
    // the current folder and takes this way too.
    if (drives_.IsFolder(whole)) whole = EverythingIn(whole);
    const std::string name = BaseName(whole);
    const bool one_target = name.find_first_of("*?") == std::string::npos;
    // Several sources with one plain target name are joined into it: "*.ASC ALL.TXT" makes one
    // file.
    if (one_target && sources.size() > 1) return Join(sources, target);

    const std::string path = Left(whole, Length(whole) - Length(name));
    const auto copied = std::ranges::count_if(sources, [&](const std::string& from) {
        const std::string to = one_target ? whole : path + NameAfter(name, BaseName(from));
        // A file copied onto itself counts as copied and is not touched. A failure is reported for
        // its own file, and the others still follow.
        return drives_.SameFile(from, to) || Attempt([&] {
                   // As every command that writes or removes a file: never one that another program of the suite
                   // has, by whatever name, nor one in its folder.
                   const Drives::Hold hold = drives_.HoldFoldersOf(to);
                   drives_.Copy(from, to);
                   drives_.RenewHold();  // a new file in the folder of this program is its own at once
               });
    });
    Report(InPlaces(copied, 9) + " file(s) copied");
    return copied == Length(sources);
}

bool Commands::Join(const Lines& sources, std::string_view target) {
    // All sources are read before the target is written, which is what lets the target be one of
    // them.
    std::string joined;
    const auto found = std::ranges::count_if(sources, [&](const std::string& source) {
        return Attempt([&] {
            for (const std::string& name : Expand(source)) {
                joined += drives_.Read(name);
                // Ctrl-Z marks the end of a DOS text; left in, it would stand in the middle of the
                // joined one.
                if (joined.ends_with(ascii::CtrlZ)) joined.pop_back();
            }
        });
    });
    // With no source found the target stays as it was, instead of being replaced by an empty file.
    if (found == 0) return false;
    const bool written = Attempt([&] {
        const Drives::Hold hold = drives_.HoldFoldersOf(target);
        drives_.Write(target, joined);
        drives_.RenewHold();
    });
    return written && found == Length(sources);
}

bool Commands::Delete(std::string_view pattern) {
    return Attempt([&] {
        // The first failure ends the loop; the files removed before it stay removed.
        for (const std::string& name : Expand(pattern)) {
            const Drives::Hold hold = drives_.HoldFoldersOf(name);
            drives_.Remove(name);
        }
    });
}

bool Commands::Type(std::string_view name) {
    return Attempt([&] {
        for (const std::string& line : drives_.ReadLines(name)) screen_.PrintLine(WithTabsExpanded(line));
    });
}

bool Commands::Dir(std::string_view pattern) {
    constexpr int NameWidth = 16;
    return Attempt([&] {
        Lines names = Expand(drives_.IsFolder(pattern) ? EverythingIn(Trim(pattern)) : std::string{pattern});
        // Within one extension the stable sort keeps the order in which Drives::List gave the
        // names.
        std::ranges::stable_sort(names, {}, ExtensionOf);
        for (const std::string& name : names) screen_.Print(LeftJustified(BaseName(name), NameWidth));
        screen_.PrintLine();
        Report(InPlaces(Length(names), 9) + " file(s)");
    });
}

bool Commands::MakeFolder(std::string_view name) {
    return Attempt([&] { drives_.MakeFolder(name); });
}

bool Commands::ChangeFolder(std::string_view name) {
    // A blank name shows the current folder; the change that follows resolves to that same folder.
    if (IsBlank(name)) Report(FromUtf8(drives_.CurrentFolder().native()));
    return Attempt([&] { drives_.ChangeFolder(name); });
}

bool Commands::ChangeDrive(char letter) {
    return Attempt([&] { drives_.ChangeDrive(letter); });
}

bool Commands::Sort(std::string_view input, std::string_view output) {
    return Attempt([&] {
        // The input is complete in memory before the output is opened, so both may be the same
        // file.
        Lines lines = drives_.ReadLines(input);
        std::ranges::sort(lines);
        if (IsBlank(output)) {
            screen_.PrintLines(lines);
        } else {
            const Drives::Hold hold = drives_.HoldFoldersOf(output);
            drives_.WriteLines(output, lines);
            drives_.RenewHold();
        }
    });
}

bool Commands::Print(std::string_view name) {
    return Attempt([&] {
        ports_.Print(drives_.Read(name));
        Report(Trim(name) + " sent to LPT1");
    });
}

bool Commands::Zip(std::string_view archive, const Lines& files) {
    return Attempt([&] {
        // Whole paths, so that no name can be taken for an option; -j leaves their folders out of the archive.
        Launch zip{Launch::Kind::Quiet, {"zip", "-j", "-nw", drives_.Resolve(archive)}};
        for (const std::string& file : files) {
            // Uses List and not Expand, since a pattern without a match must add nothing rather
            // than end the command.
            for (const std::string& name : drives_.List(file)) zip.arguments.push_back(drives_.Resolve(name));
        }
        Start(zip);
    });
}

bool Commands::Edit(std::string_view name) {
    return Attempt([&] {
        // A logger in the file's folder would lose what it logs while the editor runs.
        const Drives::Hold hold = drives_.HoldFoldersOf(name);
        // A missing file is nullopt, which differs from an empty one. The later comparison thus
        // also notices a file that was created or removed during the edit.
        const auto on_disk = [&] { return drives_.Exists(name) ? std::optional{drives_.Read(name)} : std::nullopt; };
        const std::optional<std::string> original = on_disk();
        const std::string before = original ? AsUtf8File(*original) : "";
        TemporaryFolder folder;
        const Drives::Path copy = folder.Path() / drives_.Resolve(name).filename();
        ReplaceFile(copy, before, false);

        Launch editor{Launch::Kind::Terminal, EditorCommand()};
        editor.arguments.push_back(copy);
        // A terminal launch throws only if the editor did not start, so an editor's nonzero exit
        // status does not lose the text.
        Start(editor);

        const std::string after = ReadFile(copy);
        try {
            // Unchanged text is not written back, so the file keeps its exact bytes, and a new
            // name that was never saved makes no file.
            if (after == before) return;
            if (on_disk() != original) {
                throw PcError(ErrorCode::PermissionDenied,
                              FromUtf8(copy.filename().native()) +
                                  ": changed on the disk while it was edited, and left as it is");
            }
            drives_.WriteLines(name, SplitLines(FromUtf8(after)));
        } catch (const PcError& error) {
            // The folder must be kept before the error goes on, since the message names the copy
            // in it. The error code stays that of the first failure.
            folder.Keep();
            throw PcError(error.Code(), Concat(error.what(), ". Your text is kept in ", FromUtf8(copy.native())));
        }
    });
}

bool Commands::Run(SuiteProgram program, std::string_view tail) {
    const std::string file = Concat(SuiteProgramNames.at(static_cast<std::size_t>(program)), ".EXE");
    return Attempt([&] { Start({Launch::Kind::Suite, {file, ToUtf8(tail)}}); });
}

bool Commands::RunHook(std::string_view name) {
    const std::string hook = Trim(name);
    if (hook.empty()) return true;
    // The last match wins: a runnable file of the plain name, then one with ".EXE", then the name
    // as typed on the path, and at last the name in small letters.
    std::string program = ToUtf8(IsOnPath(ToUtf8(hook)) ? hook : Lower(hook));
    for (const std::string& file : {hook + ".EXE", hook}) {
        if (drives_.Exists(file) && IsRunnable(drives_.Resolve(file))) program = drives_.Resolve(file);
    }
    return Attempt([&] { Start({Launch::Kind::Quiet, {program}}); });
}

bool Commands::RunTyped(std::string_view line) {
    // Only the verb is raised to capitals; the rest keeps its case for the programs and the shell.
    // An operand left out reaches the commands as an empty name.
    const std::string verb = Upper(LeadingRun(Trim(line)));
    const std::string rest = Trim(Mid(Trim(line), Length(verb) + 1));
    const Lines operands = OperandsOf(rest);
    const std::string first = operands.empty() ? "" : operands.front();

    for (std::size_t index = 0; index < SuiteProgramNames.size(); ++index) {
        if (verb == SuiteProgramNames[index] || verb == Concat(SuiteProgramNames[index], ".EXE")) {
            return Run(static_cast<SuiteProgram>(index), rest);
        }
    }
    if (verb == "COPY") return RunTypedCopy(rest);
    if (verb == "SORT") return RunTypedSort(rest);
    if (verb == "DEL") return Delete(first);
    if (verb == "TYPE") return Type(first);
    if (verb == "DIR") return Dir(first);
    if (verb == "MD") return MakeFolder(first);
    if (verb == "CD") return ChangeFolder(first);
    // "CD\LOG" and "CD.." are one word, so the folder is cut out of the verb itself from the third
    // character on.
    if (verb.starts_with("CD\\") || verb.starts_with("CD..")) return ChangeFolder(Mid(verb, 3));
    if (verb == "PRINT") return Print(first);
    if (verb == "E" && !first.empty()) return Edit(first);
    if (verb == "PKZIP" && !first.empty()) return Zip(first, {operands.begin() + 1, operands.end()});
    if (verb.size() == 2 && IsLetter(verb.front()) && verb.back() == ':') return ChangeDrive(verb.front());
    if (verb == "DOS" && rest.empty()) {
        return Attempt([&] { Start({Launch::Kind::Terminal, {UserShell()}}); });
    }
    // Whatever was not recognised goes to the shell whole, as a single argument. That includes E
    // and PKZIP without an operand and DOS with anything after it.
    return Attempt([&] { Start({Launch::Kind::ShellLine, {UserShell(), "-c", ToUtf8(line)}}); });
}

bool Commands::RunTypedCopy(std::string_view operands) {
    Lines sources;
    std::string target;
    for (const std::string& piece : Split(operands, '+')) {
        const Lines words = OperandsOf(piece);
        if (!words.empty()) sources.push_back(words.front());
        // Each piece overwrites the target, so only the last one can name it: "A+B C" joins A and
        // B into C. Without a target, "A+B" writes the result to A.
        target = words.size() > 1 ? words[1] : "";
    }
    if (sources.size() > 1) return Join(sources, target.empty() ? sources.front() : target);
    return Copy(sources.empty() ? "" : sources.front(), target);
}

bool Commands::RunTypedSort(std::string_view operands) {
    // Without ">" the cut falls at the end, so the output name is empty and Sort prints to the
    // screen.
    const std::size_t arrow = std::min(operands.find('>'), operands.size());
    return Sort(Trim(Without(operands.substr(0, arrow), '<')), Trim(Without(operands.substr(arrow), '>')));
}

}  // namespace vesk
