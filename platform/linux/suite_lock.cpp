#include "platform/linux/suite_lock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>

#include <cerrno>
#include <cstdlib>
#include <limits>
#include <utility>

#include "platform/linux/environment.h"
#include "platform/linux/file.h"
#include "platform/text.h"

namespace vesk {
namespace {

/// Tells children, also those started through a shell, which folders their forebears hold.
constexpr const char* HeldFolders = "VESK_HELD_FOLDERS";

/// A file's lock tells the holder's folder by a lock of one byte that far beyond the folder's inode: no file comes
/// near, and a byte that is not there is never read or written.
constexpr off_t FolderTags = LockedBytes;

PcError Refusal(std::string_view shown) {
    return {ErrorCode::PermissionDenied,
            Concat("Another program of the suite is running in ", shown, ". End it first.")};
}

/// A file system that has no locks at all is no reason to refuse the operator.
bool Take(const Descriptor& held) { return ::flock(held.Number(), LOCK_EX | LOCK_NB) == 0 || errno != EWOULDBLOCK; }

struct flock Range(short type, off_t start, off_t length) {
    struct flock range {};
    range.l_type = type;
    range.l_whence = SEEK_SET;
    range.l_start = start;
    range.l_len = length;
    return range;
}

/// A read lock, which no other tag stands in the way of. Where there are no such locks, a refusal names less.
void TagWith(const Descriptor& file, SuiteLock::FolderNumber folder) {
    if (folder >= static_cast<SuiteLock::FolderNumber>(std::numeric_limits<off_t>::max() - FolderTags)) return;
    struct flock tag = Range(F_RDLCK, FolderTags + static_cast<off_t>(folder), 1);
    ::fcntl(file.Number(), F_OFD_SETLK, &tag);
}

std::optional<SuiteLock::FolderNumber> TagOf(const Descriptor& file) {
    struct flock asked = Range(F_WRLCK, FolderTags, 0);
    if (::fcntl(file.Number(), F_OFD_GETLK, &asked) != 0 || asked.l_type == F_UNLCK) return std::nullopt;
    return static_cast<SuiteLock::FolderNumber>(asked.l_start - FolderTags);
}

/// What a forebear holds in its folders is its children's to write too, while it waits for them.
bool IsForebearsFolder(SuiteLock::FolderNumber folder) {
    return Contains(Setting(HeldFolders), Concat(':', std::to_string(folder), ']'));
}

/// Children started from now on no longer take it for held.
void Forget(const std::string& token) {
    std::string held = Setting(HeldFolders);
    if (const std::size_t start = held.find(token); !token.empty() && start != std::string::npos) {
        ::setenv(HeldFolders, held.erase(start, token.size()).c_str(), 1);
    }
}

}  // namespace

SuiteLock::SuiteLock(const std::filesystem::path& folder, std::string_view shown)
    : held_(::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC)) {
    struct stat status {};
    if (!held_.IsOpen() || ::fstat(held_.Number(), &status) != 0) throw FileError(folder, errno);
    const std::string token = Concat('[', std::to_string(status.st_dev), ':', std::to_string(status.st_ino), ']');
    if (Contains(Setting(HeldFolders), token)) return;
    if (!Take(held_)) throw Refusal(shown);
    token_ = token;
    ::setenv(HeldFolders, (Setting(HeldFolders) + token_).c_str(), 1);
}

SuiteLock::SuiteLock(const std::filesystem::path& file, const std::filesystem::path& holder, std::string_view shown,
                     const FolderNamer& name)
    : held_(::open(file.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK | O_NOCTTY)) {
    // A file that no program may read is none that a program of the suite rewrites.
    if (!held_.IsOpen()) return;
    if (const auto folder = IdentityOf(holder)) {
        holder_ = folder->second;
        TagWith(held_, *holder_);
    }
    if (Take(held_)) return;
    const std::optional<FolderNumber> other = TagOf(held_);
    if (other && IsForebearsFolder(*other)) {
        held_ = Descriptor{};
        return;
    }
    const auto identity = IdentityOf(file);
    throw Refusal(other && identity ? name(identity->first, *other).value_or(std::string{shown}) : std::string{shown});
}

void SuiteLock::MoveTo(const std::filesystem::path& file) {
    Descriptor other{::open(file.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK | O_NOCTTY)};
    if (!other.IsOpen()) return;
    if (holder_) TagWith(other, *holder_);
    // Where someone has reached the new file already, this program keeps what it had.
    if (Take(other)) held_ = std::move(other);
}

SuiteLock::~SuiteLock() { Forget(token_); }

}  // namespace vesk
