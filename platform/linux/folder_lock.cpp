#include "platform/linux/folder_lock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>

#include <cerrno>
#include <cstdlib>

#include "platform/linux/environment.h"
#include "platform/linux/file.h"
#include "platform/text.h"

namespace vesk {
namespace {

/// Tells children, also those started through a shell, which folders their forebears hold.
constexpr const char* HeldFolders = "VESK_HELD_FOLDERS";

}  // namespace

FolderLock::FolderLock(const std::filesystem::path& folder, std::string_view shown)
    : folder_(::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC)) {
    struct stat status {};
    if (!folder_.IsOpen() || ::fstat(folder_.Number(), &status) != 0) throw FileError(folder, errno);
    const std::string token = Concat('[', std::to_string(status.st_dev), ':', std::to_string(status.st_ino), ']');
    if (Contains(Setting(HeldFolders), token)) return;

    // A file system that has no locks at all is no reason to refuse the operator.
    if (::flock(folder_.Number(), LOCK_EX | LOCK_NB) != 0 && errno == EWOULDBLOCK) {
        throw PcError(ErrorCode::PermissionDenied,
                      Concat("Another program of the suite is running in ", shown, ". End it first."));
    }
    token_ = token;
    ::setenv(HeldFolders, (Setting(HeldFolders) + token_).c_str(), 1);
}

FolderLock::~FolderLock() {
    std::string held = Setting(HeldFolders);
    if (const std::size_t start = held.find(token_); start != std::string::npos) {
        ::setenv(HeldFolders, held.erase(start, token_.size()).c_str(), 1);
    }
}

}  // namespace vesk
