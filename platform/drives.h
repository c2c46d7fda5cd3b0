#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/text.h"

namespace vesk {

class SuiteLock;

/// Whether a write must be on the disk itself before the program goes on.
enum class Sync { No, Yes };

/// The PC's drives and the files on them.
///
/// A name is "LOGI.ASC", "D:LOGI_BAK.BAK" or "C:\VESKTEST\CW.0", matched without regard to case or trailing blanks.
/// A name that holds "/" is a Linux path, so a name made from a call or other data must be cleared of "/", "\" and
/// ":" first. No file stays open between two calls. Every failure throws `PcError`.
class Drives {
public:
    using Path = std::filesystem::path;

    struct Place {
        char drive = 'C';
        std::map<char, Path> folders;  ///< the current folder of each drive that is not at its root
    };

    /// `home` holds a folder for each drive.
    Drives(Path home, Place place);
    /// Where a program stands that was started in a Linux folder.
    static Place PlaceOf(const Path& home, const Path& folder);

    bool Exists(std::string_view name) const;
    bool IsFolder(std::string_view name) const;
    bool SameFile(std::string_view one, std::string_view other) const;
    /// The length test: a missing file has length 0 and is left behind empty, where its folder allows that.
    std::int64_t TestLength(std::string_view name) const;
    /// A folder that stands where a file should be is told at once, before questions whose answers could never be
    /// written: throws `PcError` naming it.
    void RefuseFolder(std::string_view name) const;
    /// The files that match a name with "*" and "?" in its last part, sorted, each with the pattern's drive and path.
    Lines List(std::string_view pattern) const;

    std::string Read(std::string_view name) const;
    Lines ReadLines(std::string_view name) const { return SplitLines(Read(name)); }
    /// Up to `size` bytes from `offset` on, fewer only at the end of the file: a long file need not be read whole.
    std::string ReadPiece(std::string_view name, std::int64_t offset, std::size_t size) const;

    /// Replaces a file whole or not at all.
    void Write(std::string_view name, std::string_view bytes) const;
    void WriteLines(std::string_view name, const Lines& lines) const { Write(name, JoinLines(lines)); }
    /// Appends all of it or nothing, and returns the file's new length.
    std::int64_t Append(std::string_view name, std::string_view bytes, Sync sync = Sync::No) const;
    std::int64_t AppendLine(std::string_view name, std::string_view line, Sync sync = Sync::No) const;
    /// Replaces `target` by a copy of `source` that keeps its run bit.
    void Copy(std::string_view source, std::string_view target) const;
    /// False when there was no such file.
    bool Remove(std::string_view name) const;

    /// Makes the drive too. A folder that is there already is no failure.
    void MakeFolder(std::string_view name) const;
    /// Sets the current folder of the drive that `name` is on.
    void ChangeFolder(std::string_view name);
    void ChangeDrive(char letter);
    /// Folders and files held for as long as this is kept.
    using Hold = std::vector<std::shared_ptr<SuiteLock>>;

    /// Takes the current folder, and each later one, for this program and its children alone: the folder itself, each
    /// file there by what it is, whatever other names it has (a hard link, a copy made of hard links), and the folder
    /// that a file there leads to where it is a link, since the file is rewritten there. A logger whose log another
    /// program reaches by any name would lose the QSOs that it logs meanwhile. The suite's programs are left out by
    /// their names: none is ever rewritten, and stations may share them.
    void HoldFolder();
    /// After a child program, which may have replaced files of the current folder: holds what they are now.
    void RenewHold();
    /// Goes back to a place where this program stood, with the hold of what its files are now: a copy of this kept
    /// from then would hold files that children have replaced since, and a file that a command has put in place of a
    /// removed one is held from now on.
    void ReturnTo(const Place& place);
    /// Once the current folder is held: takes also the folder of a file that this program is to rewrite, the file
    /// itself, and the folder of the file that it names where it is a link, for the rest of the run. A name that leads
    /// nowhere is left to the program to report.
    void HoldFolderOf(std::string_view name);
    /// What `HoldFolderOf` takes, for as long as the hold is kept.
    [[nodiscard]] Hold HoldFoldersOf(std::string_view name) const;
    /// A folder as the operator knows it, "C:\VESKRTTY", or its Linux path where it lies on no drive.
    std::string ShownName(const Path& folder) const;

    /// Replaces a file whole, and a file that is held stays held as the new one.
    void Replace(const Path& path, std::string_view bytes, bool runnable) const;

    /// The Linux path of a file, which need not exist; its drive and folder must.
    Path Resolve(std::string_view name) const;
    Path CurrentFolder() const { return FolderOf(place_.drive); }
    const Place& CurrentPlace() const { return place_; }
    const Path& Home() const { return home_; }

private:
    Path RootOf(char drive) const;
    Path FolderOf(char drive) const;
    Path ResolveOrEmpty(std::string_view name) const;
    void MoveTo(Place place);
    std::vector<Path> FoldersOf(std::string_view name) const;
    std::shared_ptr<SuiteLock> Lock(const Path& folder) const;
    /// A file that this program holds for the folder `holder`.
    std::shared_ptr<SuiteLock> LockFile(const Path& file, const Path& holder) const;
    std::shared_ptr<SuiteLock> Shared(const Path& path, const std::function<std::shared_ptr<SuiteLock>()>& take) const;
    Hold HoldPlace(const Path& folder) const;
    /// The folder of that inode within the drives, as the operator knows it: on that device where there is one.
    std::optional<std::string> ShownFolder(std::uint64_t device, std::uint64_t inode) const;

    Path home_;
    Place place_;
    Hold lock_;         ///< the current folder first
    Hold other_locks_;  ///< for the rest of the run
    /// Every lock that some hold keeps, by what the folder or file is: a second lock of one that this program has
    /// would be refused, or would take nothing and leave it free once the first one went.
    mutable std::map<std::pair<std::uint64_t, std::uint64_t>, std::weak_ptr<SuiteLock>> taken_;  ///< device, inode
};

/// The part of a name behind its drive and path.
std::string BaseName(std::string_view name);

}  // namespace vesk
