/*
 * Maps DOS names to Linux paths and works on the files behind them. A drive is a folder of one
 * letter below home_, and place_ holds the current drive and the current folder of each drive
 * used. Names pass through Resolve, or through ResolveOrEmpty where a bad name should only mean
 * "not there". Once HoldFolder has been called, lock_ holds the program's folder and its files,
 * and MoveTo takes the hold along; before that, the other hold methods on single names do nothing.
 * Locks are shared through taken_, which finds them by the identity of the file and not by its
 * name.
 */
#include "platform/drives.h"

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <optional>
#include <tuple>

#include "platform/commands.h"
#include "platform/error.h"
#include "platform/linux/file.h"
#include "platform/linux/suite_lock.h"

namespace vesk {
namespace {

namespace fs = std::filesystem;

bool IsLinuxPath(std::string_view name) { return Contains(name, '/'); }
bool NamesDrive(std::string_view name) { return IsLetter(CharAt(name, 1)) && CharAt(name, 2) == ':'; }

// Follows links. Errors end in a type such as not_found instead of an exception, so an empty path
// is neither a file nor a folder.
fs::file_type TypeOf(const fs::path& path) {
    std::error_code ignored;
    return fs::status(path, ignored).type();
}

bool IsDirectory(const fs::path& path) { return TypeOf(path) == fs::file_type::directory; }
bool IsThere(const fs::path& path) { return fs::exists(fs::file_status{TypeOf(path)}); }

// The weak form also works for a file that is yet to be made. On an error the path is compared as
// it stands.
fs::path Canonical(const fs::path& path) {
    std::error_code error;
    fs::path canonical = fs::weakly_canonical(path, error);
    return error ? path : canonical;
}

// A folder that cannot be opened has no entries. Sorting takes away the arbitrary order of the
// directory, so that lookups and listings give the same result each time.
Lines EntriesOf(const fs::path& folder) {
    Lines names;
    std::error_code error;
    for (fs::directory_iterator entry{folder, error}, end; !error && entry != end; entry.increment(error)) {
        names.push_back(entry->path().filename());
    }
    std::ranges::sort(names);
    return names;
}

/// The entry of that name in any case; as it is spelt here when there is none.
fs::path EntryOf(const fs::path& folder, const std::string& name) {
    // The exact spelling comes first. The search in any case runs only without it, and takes the
    // first match in sorted order.
    if (!IsThere(folder / name)) {
        for (const std::string& entry : EntriesOf(folder)) {
            if (Upper(entry) == Upper(name)) return folder / entry;
        }
    }
    return folder / name;
}

fs::path Descend(fs::path path, const Lines& parts, std::string_view name) {
    for (const std::string& part : parts) {
        // The check comes before each step and not after the last, so the last part may be
        // missing. Files and folders about to be created depend on that.
        if (!IsDirectory(path)) throw PcError(ErrorCode::PathNotFound, Concat(name, ": path not found"));
        path = EntryOf(path, ToUtf8(part));
    }
    return path;
}

/// After a mismatch only the last "*" takes one more character, so that no pattern can take long.
bool Matches(std::string_view name, std::string_view pattern) {
    // Holds where the last "*" began to match and the pattern after it. With "*.ASC" on "LOGI.ASC"
    // the start moves on from "L" until ".ASC" fits. An earlier "*" need not be tried again.
    std::optional<std::pair<std::string_view, std::string_view>> retry;
    while (!name.empty()) {
        if (pattern.starts_with('*')) {
            pattern.remove_prefix(1);
            retry = {name, pattern};
        } else if (pattern.starts_with('?') || (!pattern.empty() && Upper(pattern.front()) == Upper(name.front()))) {
            name.remove_prefix(1);
            pattern.remove_prefix(1);
        } else if (retry) {
            retry->first.remove_prefix(1);
            std::tie(name, pattern) = *retry;
        } else {
            return false;
        }
    }
    // The name is used up, so only "*" may remain: "LOG?" does not take "LOG".
    const std::string rest = Without(pattern, '*');
    return rest.empty() || (rest == "." && pattern.ends_with('*'));  // "*.*" takes names without an extension too
}

bool IsSuiteProgram(std::string_view name) {
    const std::string program = Upper(name).ends_with(".EXE") ? Left(Upper(name), Length(name) - 4) : Upper(name);
    return std::ranges::find(SuiteProgramNames, program) != SuiteProgramNames.end();
}

/// The folders below a drive's root, as deep as stations keep them (C:\VESKRTTY is at depth 0), without links.
std::vector<fs::path> FoldersWithin(const fs::path& root) {
    constexpr int Deepest = 4;
    std::vector<fs::path> folders;
    std::error_code error;
    fs::recursive_directory_iterator entry{root, fs::directory_options::skip_permission_denied, error};
    for (; !error && entry != fs::recursive_directory_iterator{}; entry.increment(error)) {
        // A folder at depth 4 is still listed but not entered.
        if (entry.depth() >= Deepest) entry.disable_recursion_pending();
        std::error_code ignored;
        if (entry->is_directory(ignored) && !entry->is_symlink(ignored)) folders.push_back(entry->path());
    }
    return folders;
}

void MakeDirectories(const fs::path& path) {
    std::error_code error;
    fs::create_directories(path, error);
    if (error) throw FileError(path, error.value());
}

}  // namespace

// Without a separator, npos + 1 wraps to 0 and the whole name remains. "C:LOGI.ASC" gives
// "LOGI.ASC", and "C:\LOG\" gives an empty name.
std::string BaseName(std::string_view name) { return TrimRight(name.substr(name.find_last_of(":\\/") + 1)); }

Drives::Drives(Path home, Place place) : home_(std::move(home)), place_(std::move(place)) {}

Drives::Place Drives::PlaceOf(const Path& home, const Path& folder) {
    const Path here = Canonical(folder);
    for (char drive = 'A'; drive <= 'Z'; ++drive) {
        const Path root = Canonical(EntryOf(home, Chr(drive)));
        // The paths are compared part by part, so the root fits only as whole folders: ".../C2"
        // does not lie within ".../C". The first letter that fits wins.
        if (std::ranges::mismatch(root, here).in1 == root.end()) return {drive, {{drive, here}}};
    }
    // A folder outside the drives becomes the current one of C:, so plain names work there while
    // "C:\" still means the root of the drive.
    return {'C', {{'C', here}}};
}

Drives::Path Drives::RootOf(char drive) const {
    Path root = EntryOf(home_, Chr(drive));
    // Only C: is made on demand. Any other letter without its folder is a drive that is not ready.
    if (drive == 'C' && !IsThere(root)) MakeDirectories(root);
    if (!IsDirectory(root)) {
        throw PcError(ErrorCode::DriveNotReady,
                      Concat("Drive ", drive, ": is not ready: there is no folder ", FromUtf8(root.native())));
    }
    return root;
}

// A drive that has had no change of folder stands at its root, and RootOf may throw for it.
Drives::Path Drives::FolderOf(char drive) const {
    const auto current = place_.folders.find(drive);
    return current != place_.folders.end() ? current->second : RootOf(drive);
}

Drives::Path Drives::Resolve(std::string_view name) const {
    const std::string whole = Trim(name);
    // System calls end a name at its first NUL and would open another file than the one named.
    if (Contains(whole, '\0')) throw PcError(ErrorCode::FileNotFound, "Bad file name");
    if (IsLinuxPath(whole)) {
        const char* const user_home = std::getenv("HOME");
        if (whole.starts_with("~/") && user_home != nullptr) {
            return Descend(user_home, Split(Mid(whole, 2), '/'), whole);
        }
        // One slash makes the whole name a Linux path, in its own case; a relative one starts at
        // the current folder.
        return Descend(whole.starts_with('/') ? "/" : CurrentFolder(), Split(whole, '/'), whole);
    }
    const char drive = NamesDrive(whole) ? Upper(whole.front()) : place_.drive;
    // New DOS names are made in capitals, while EntryOf finds existing ones in any case. "C:LOG"
    // starts at the current folder of C:, "C:\LOG" at its root.
    const std::string path = Upper(NamesDrive(whole) ? Mid(whole, 3) : whole);
    return Descend(path.starts_with('\\') ? RootOf(drive) : FolderOf(drive), Split(path, '\\'), whole);
}

// Lets the tests below answer no for a bad name or a drive that is not ready.
Drives::Path Drives::ResolveOrEmpty(std::string_view name) const {
    try {
        return Resolve(name);
    } catch (const PcError&) {
        return {};
    }
}

bool Drives::Exists(std::string_view name) const { return TypeOf(ResolveOrEmpty(name)) == fs::file_type::regular; }
bool Drives::IsFolder(std::string_view name) const { return IsDirectory(ResolveOrEmpty(name)); }

bool Drives::SameFile(std::string_view one, std::string_view other) const {
    const Path first = ResolveOrEmpty(one);
    const Path second = ResolveOrEmpty(other);
    std::error_code ignored;
    // Two names that cannot be resolved would both be empty and compare equal, hence the first
    // test. Canonical paths also compare files that do not exist yet, and equivalent finds two
    // hard links to one file.
    return !first.empty() && (Canonical(first) == Canonical(second) || fs::equivalent(first, second, ignored));
}

std::int64_t Drives::TestLength(std::string_view name) const { return LengthOrCreate(ResolveOrEmpty(name)); }

void Drives::RefuseFolder(std::string_view name) const {
    if (IsFolder(name)) throw FileError(Resolve(name), EISDIR);
}

Lines Drives::List(std::string_view pattern) const {
    const std::string wanted = BaseName(pattern);
    // The folder part is kept as typed and put before each result, so that the names can be handed
    // back to the other methods.
    const std::string path = Left(pattern, Length(TrimRight(pattern)) - Length(wanted));
    const Path folder = Resolve(path);
    // A plain name means one file, also where a Linux folder has it in two spellings.
    if (wanted.find_first_of("*?") == std::string::npos) {
        return Exists(pattern) ? Lines{path + FromUtf8(Resolve(pattern).filename().native())} : Lines{};
    }
    Lines names;
    for (const std::string& entry : EntriesOf(folder)) {
        // Hidden entries and folders are left out. The entry is converted before the match, so "?"
        // takes one character and not one byte of UTF-8.
        if (!entry.starts_with('.') && Matches(FromUtf8(entry), wanted) && !IsDirectory(folder / entry)) {
            names.push_back(path + FromUtf8(entry));
        }
    }
    return names;
}

std::string Drives::Read(std::string_view name) const { return ReadFile(Resolve(name)); }

std::string Drives::ReadPiece(std::string_view name, std::int64_t offset, std::size_t size) const {
    return ReadFilePiece(Resolve(name), offset, size);
}

void Drives::Write(std::string_view name, std::string_view bytes) const {
    const Path path = Resolve(name);
    // An existing file keeps its permission to run; Copy takes that of the source instead.
    Replace(path, bytes, IsRunnable(path));
}

void Drives::Replace(const Path& path, std::string_view bytes, bool runnable) const {
    // The identity must be read before the file is replaced, for afterwards the name may lead to a
    // new file. A lock that this program has on the old one then moves to the new one and is
    // entered under its identity; without that, Shared would not find it again.
    const std::optional<std::pair<std::uint64_t, std::uint64_t>> old = IdentityOf(path);
    const std::shared_ptr<SuiteLock> held = old && taken_.contains(*old) ? taken_.at(*old).lock() : nullptr;
    ReplaceFile(path, bytes, runnable);
    if (!held) return;
    held->MoveTo(path);
    taken_.erase(*old);
    if (const auto now = IdentityOf(path)) taken_[*now] = held;
}

std::int64_t Drives::Append(std::string_view name, std::string_view bytes, Sync sync) const {
    return AppendToFile(Resolve(name), bytes, sync == Sync::Yes);
}

std::int64_t Drives::AppendLine(std::string_view name, std::string_view line, Sync sync) const {
    return Append(name, Concat(line, CrLf), sync);
}

void Drives::Copy(std::string_view source, std::string_view target) const {
    const Path from = Resolve(source);
    Replace(Resolve(target), ReadFile(from), IsRunnable(from));
}

bool Drives::Remove(std::string_view name) const {
    // A missing file or a folder gives false; only a removal that fails throws.
    if (!Exists(name)) return false;
    const Path path = Resolve(name);
    std::error_code error;
    fs::remove(path, error);
    if (error) throw FileError(path, error.value());
    return true;
}

void Drives::MakeFolder(std::string_view name) const {
    // The drive's folder comes first, since Resolve would refuse a drive that has none.
    if (NamesDrive(name)) MakeDirectories(EntryOf(home_, Chr(Upper(name.front()))));
    MakeDirectories(Resolve(name));
}

void Drives::ChangeFolder(std::string_view name) {
    if (!IsFolder(name)) throw PcError(ErrorCode::PathNotFound, Trim(name) + ": path not found");
    // The change is made on a copy, so a refused hold leaves the place as it was. "CD E:\LOG" on
    // C: sets the folder of E: and stays on C:.
    Place place = place_;
    place.folders[NamesDrive(name) ? Upper(name.front()) : place.drive] = Canonical(Resolve(name));
    MoveTo(std::move(place));
}

void Drives::ChangeDrive(char letter) {
    Place place = place_;
    place.drive = Upper(letter);
    // Throws for a drive that is not ready before anything has changed. The entry is also what
    // MoveTo looks up to hold the new folder.
    place.folders[place.drive] = FolderOf(place.drive);
    MoveTo(std::move(place));
}

// The new locks are taken before the old ones are let go, so there is no moment without a hold.
void Drives::HoldFolder() { lock_ = HoldPlace(CurrentFolder()); }

void Drives::RenewHold() {
    if (!lock_.empty()) HoldFolder();
}

void Drives::ReturnTo(const Place& place) {
    // MoveTo takes no new locks when the folder is the same, so the renewal picks up files that
    // have appeared since.
    MoveTo(place);
    RenewHold();
}

void Drives::HoldFolderOf(std::string_view name) {
    const Hold hold = HoldFoldersOf(name);
    // Keeps the locks as long as this object, where HoldFoldersOf leaves their length to its
    // caller.
    other_locks_.insert(other_locks_.end(), hold.begin(), hold.end());
}

void Drives::MoveTo(Place place) {
    const auto folder = place.folders.find(place.drive);
    if (!lock_.empty() && folder != place.folders.end() && Canonical(folder->second) != Canonical(CurrentFolder())) {
        // Comes before place_ changes: if another program has the folder, the exception leaves
        // both place and hold as they were.
        lock_ = HoldPlace(folder->second);
    }
    place_ = std::move(place);
}

Drives::Hold Drives::HoldFoldersOf(std::string_view name) const {
    Hold hold;
    // An empty lock_ means that this program holds nothing, and then single names are not locked
    // either.
    if (lock_.empty()) return hold;
    for (const Path& folder : FoldersOf(name)) hold.push_back(Lock(folder));
    const Path file = ResolveOrEmpty(name);
    if (TypeOf(file) == fs::file_type::regular) hold.push_back(LockFile(file, Canonical(file.parent_path())));
    return hold;
}

std::string Drives::ShownName(const Path& folder) const {
    const Path here = Canonical(folder);
    for (char drive = 'A'; drive <= 'Z'; ++drive) {
        const Path root = Canonical(EntryOf(home_, Chr(drive)));
        auto [in_root, in_here] = std::ranges::mismatch(root, here);
        // A letter without a folder is passed over. Below the root, the parts left over become the
        // DOS path; the root itself is shown as "C:\".
        if (in_root != root.end() || !IsDirectory(root)) continue;
        std::string shown = Concat(drive, ':');
        for (; in_here != here.end(); ++in_here) shown += '\\' + FromUtf8(in_here->native());
        return shown == Concat(drive, ':') ? shown + '\\' : shown;
    }
    return FromUtf8(here.native());
}

/// The folder of the file, and the folder of the file that it leads to.
std::vector<Drives::Path> Drives::FoldersOf(std::string_view name) const {
    const Path path = ResolveOrEmpty(name);
    if (path.empty()) return {};
    return {Canonical(path.parent_path()), Canonical(path).parent_path()};
}

std::shared_ptr<SuiteLock> Drives::Lock(const Path& folder) const {
    return Shared(folder, [&] { return std::make_shared<SuiteLock>(folder, ShownName(folder)); });
}

std::shared_ptr<SuiteLock> Drives::LockFile(const Path& file, const Path& holder) const {
    return Shared(file, [&] {
        return std::make_shared<SuiteLock>(
            file, holder, ShownName(holder),
            [this](std::uint64_t device, SuiteLock::FolderNumber inode) { return ShownFolder(device, inode); });
    });
}

std::shared_ptr<SuiteLock> Drives::Shared(const Path& path,
                                          const std::function<std::shared_ptr<SuiteLock>()>& take) const {
    const std::optional<std::pair<std::uint64_t, std::uint64_t>> identity = IdentityOf(path);
    // A path without an identity cannot be entered in the table, so its lock belongs to the caller
    // alone.
    if (!identity) return take();
    // The table holds weak pointers and so keeps no lock alive. If `take` throws, an empty entry
    // remains, which the next call treats as not taken.
    std::weak_ptr<SuiteLock>& taken = taken_[*identity];
    if (std::shared_ptr<SuiteLock> lock = taken.lock()) return lock;
    std::shared_ptr<SuiteLock> lock = take();
    taken = lock;
    return lock;
}

// A refusal for any one file or folder leaves by exception, and the locks newly taken so far go
// with the local list.
Drives::Hold Drives::HoldPlace(const Path& folder) const {
    const Path here = Canonical(folder);
    Hold hold;
    std::vector<Path> behind_links;
    for (const std::string& entry : EntriesOf(folder)) {
        const Path file = folder / entry;
        if (TypeOf(file) != fs::file_type::regular || IsSuiteProgram(FromUtf8(entry))) continue;
        hold.push_back(LockFile(file, here));
        // A link's file lies in another folder, which is held as well.
        if (const Path there = Canonical(file).parent_path(); there != here) behind_links.push_back(there);
    }
    // The files first: the refusal for one names the folder of the program that has it, where the refusal for a
    // folder would name the folder itself, also one that another program only reaches through a link.
    hold.insert(hold.begin(), Lock(folder));
    for (const Path& there : behind_links) hold.push_back(Lock(there));
    return hold;
}

std::optional<std::string> Drives::ShownFolder(std::uint64_t device, std::uint64_t inode) const {
    std::optional<Path> elsewhere;
    for (const std::string& drive : EntriesOf(home_)) {  // C: before E:, which may be the same disk
        for (const Path& folder : FoldersWithin(home_ / drive)) {
            const auto identity = IdentityOf(folder);
            // Inode numbers are unique only within one device. A match of both numbers ends the
            // search; the first folder that matches by inode alone is used when there is no such
            // match.
            if (!identity || identity->second != inode) continue;
            if (identity->first == device) return ShownName(folder);
            if (!elsewhere) elsewhere = folder;
        }
    }
    if (elsewhere) return ShownName(*elsewhere);
    return std::nullopt;
}

}  // namespace vesk
