#include "platform/linux/file.h"

#include <fcntl.h>
#include <sys/stat.h>

#include <cerrno>
#include <chrono>
#include <cstdlib>
#include <cstring>
#include <optional>
#include <thread>
#include <tuple>

#include "platform/linux/descriptor.h"
#include "platform/linux/environment.h"
#include "platform/text.h"

namespace vesk {
namespace {

namespace fs = std::filesystem;

constexpr mode_t DataMode = 0666;
constexpr mode_t ProgramMode = 0777;
/// A program that holds a file may be stopped in the middle of its append, or may be no program of the suite at all:
/// the operator's keys wait no longer than this for it.
constexpr auto LongestWaitForLock = std::chrono::seconds{1};
constexpr auto LockRetryStep = std::chrono::milliseconds{10};

ErrorCode CodeOf(int error_number) {
    switch (error_number) {
        case ENOENT: return ErrorCode::FileNotFound;
        case ENOTDIR:
        case ENAMETOOLONG: return ErrorCode::PathNotFound;
        case ENOSPC:
        case EDQUOT:
        case EFBIG: return ErrorCode::DiskFull;
        case EACCES:
        case EPERM:
        case EROFS:
        case EEXIST:
        case EISDIR: return ErrorCode::PermissionDenied;
        default: return ErrorCode::DeviceIo;
    }
}

/// An open file whose failures are reported under `shown`.
class OpenFile {
public:
    // O_NONBLOCK: a name that turns out to be a pipe must not hang the program.
    OpenFile(const fs::path& opened, fs::path shown, int flags, mode_t mode = DataMode)
        : path_(std::move(shown)),
          descriptor_(::open(opened.c_str(), flags | O_CLOEXEC | O_NONBLOCK | O_NOCTTY, mode)) {
        Check(descriptor_.IsOpen());
    }
    OpenFile(const fs::path& path, int flags) : OpenFile(path, path.filename(), flags) {}

    std::size_t Size() const {
        struct stat status {};
        Check(::fstat(descriptor_.Number(), &status) == 0);
        return static_cast<std::size_t>(status.st_size);
    }

    std::string ReadAll() const {
        std::string bytes(Size(), '\0');
        std::size_t done = 0;
        for (ssize_t count = 1; count > 0; done += static_cast<std::size_t>(count)) {
            count = ::read(descriptor_.Number(), bytes.data() + done, bytes.size() - done);
            Check(count >= 0);
        }
        bytes.resize(done);
        return bytes;
    }

    std::string ReadAt(std::int64_t offset, std::size_t size) const {
        std::string bytes(size, '\0');
        std::size_t done = 0;
        for (ssize_t count = 1; count > 0 && done < size; done += static_cast<std::size_t>(count)) {
            count = ::pread(descriptor_.Number(), bytes.data() + done, size - done,
                            static_cast<off_t>(offset + static_cast<std::int64_t>(done)));
            Check(count >= 0);
        }
        bytes.resize(done);
        return bytes;
    }

    void WriteAt(std::size_t offset, std::string_view bytes) const {
        while (!bytes.empty()) {
            const ssize_t count =
                ::pwrite(descriptor_.Number(), bytes.data(), bytes.size(), static_cast<off_t>(offset));
            Check(count > 0);
            bytes.remove_prefix(static_cast<std::size_t>(count));
            offset += static_cast<std::size_t>(count);
        }
    }

    /// A lock of the bytes alone, which the hold of a program of the suite on the whole file leaves free: that may be
    /// this program's own, or its forebear's.
    bool LockBytes(short type) const {
        struct flock bytes {};
        bytes.l_type = type;
        bytes.l_whence = SEEK_SET;
        bytes.l_len = LockedBytes;
        return ::fcntl(descriptor_.Number(), F_OFD_SETLK, &bytes) == 0;
    }

    /// Waits until no other program appends to the file, and tells whether the name still leads to it: a file that
    /// was replaced or removed meanwhile would take the bytes with it. A file system without locks is no refusal;
    /// a file held for longer than a moment is.
    bool LockFor(const fs::path& name) const {
        const auto limit = std::chrono::steady_clock::now() + LongestWaitForLock;
        while (!LockBytes(F_WRLCK) && (errno == EAGAIN || errno == EACCES || errno == EINTR)) {
            if (std::chrono::steady_clock::now() >= limit) throw HeldElsewhere();
            std::this_thread::sleep_for(LockRetryStep);
        }
        struct stat named {};
        struct stat held {};
        if (::stat(name.c_str(), &named) != 0) return errno != ENOENT;
        Check(::fstat(descriptor_.Number(), &held) == 0);
        return named.st_dev == held.st_dev && named.st_ino == held.st_ino;
    }

    bool CutTo(std::size_t size) const { return ::ftruncate(descriptor_.Number(), static_cast<off_t>(size)) == 0; }
    /// The bytes are in the file, and the next program may append behind them while this one waits for the disk.
    void Unlock() const { LockBytes(F_UNLCK); }

    /// As far as we may and the file system can: a FAT stick has neither owners nor modes.
    void TakeAccessRights(const struct stat& old, bool runnable) const {
        constexpr mode_t ReadBits = 0444;
        const mode_t run_bits = runnable ? (old.st_mode & ReadBits) >> 2 : 0;
        const bool same_owner = ::fchown(descriptor_.Number(), old.st_uid, old.st_gid) == 0;
        if (!same_owner) std::ignore = ::fchown(descriptor_.Number(), ::geteuid(), old.st_gid);
        ::fchmod(descriptor_.Number(), (old.st_mode & DataMode) | run_bits);
    }

    void Finish(bool sync) {
        if (sync) Check(::fdatasync(descriptor_.Number()) == 0);
        Check(descriptor_.Close());
    }

    void Check(bool succeeded) const {
        if (!succeeded) throw FileErrorNaming(path_, errno);
    }
    /// Later failures name this file.
    void ReportAs(const fs::path& path) { path_ = path.filename(); }
    /// As DOS tells of a file that another program has locked.
    PcError HeldElsewhere() const {
        return {ErrorCode::PermissionDenied, Concat(FromUtf8(path_.native()), ": held by another program")};
    }

private:
    fs::path path_;
    Descriptor descriptor_;
};

/// The file that a name leads to through its links, so that a log which the operator keeps elsewhere is replaced
/// there and the link stays.
fs::path LinkedFile(const fs::path& name) {
    constexpr int MostLinks = 40;  // as many as Linux follows
    fs::path path = name;
    for (int links = 0; links < MostLinks; ++links) {
        std::error_code not_a_link;
        const fs::path target = fs::read_symlink(path, not_a_link);
        if (not_a_link) return path;
        path = path.parent_path() / target;  // an absolute target replaces the whole path
    }
    throw FileError(name, ELOOP);
}

/// Makes a new name last. Some file systems cannot sync a folder, and the file is whole either way.
void SyncFolder(const fs::path& folder) {
    const Descriptor descriptor{::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC)};
    ::fsync(descriptor.Number());
}

}  // namespace

PcError FileError(const fs::path& path, int error_number) { return FileErrorNaming(path.filename(), error_number); }

PcError FileErrorNaming(const fs::path& shown, int error_number) {
    const char* const reason = error_number == ENOENT ? "file not found" : std::strerror(error_number);
    return {CodeOf(error_number), Concat(FromUtf8(shown.native()), ": ", reason)};
}

std::int64_t LengthOrCreate(const fs::path& path) {
    struct stat status {};
    if (::stat(path.c_str(), &status) == 0) return S_ISREG(status.st_mode) ? status.st_size : 0;
    if (errno != ENOENT) throw FileError(path, errno);  // a loop of links, say, is no missing file
    const Descriptor created{::open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, DataMode)};
    return 0;
}

bool IsRunnable(const fs::path& path) {
    struct stat status {};
    return ::stat(path.c_str(), &status) == 0 && S_ISREG(status.st_mode) && (status.st_mode & S_IXUSR) != 0;
}

std::optional<std::pair<std::uint64_t, std::uint64_t>> IdentityOf(const fs::path& path) {
    struct stat status {};
    if (::stat(path.c_str(), &status) != 0) return std::nullopt;
    return std::pair<std::uint64_t, std::uint64_t>{status.st_dev, status.st_ino};
}

std::string ReadFile(const fs::path& path) { return OpenFile{path, O_RDONLY}.ReadAll(); }

std::string ReadFilePiece(const fs::path& path, std::int64_t offset, std::size_t size) {
    return OpenFile{path, O_RDONLY}.ReadAt(offset, size);
}

void ReplaceFile(const fs::path& path, std::string_view bytes, bool runnable) {
    const fs::path file_path = LinkedFile(path);
    struct stat old {};
    const bool replaces = ::stat(file_path.c_str(), &old) == 0;
    if (replaces) {
        // A rename would get past the protection of a read-only file, and would put a file in a device's place.
        if (!S_ISREG(old.st_mode)) throw FileError(path, S_ISDIR(old.st_mode) ? EISDIR : EPERM);
        if (::access(file_path.c_str(), W_OK) != 0 && errno != ETXTBSY) throw FileError(path, errno);
    }
    const fs::path beside = file_path.parent_path() / Concat('.', file_path.filename().native(), ".new");
    ::unlink(beside.c_str());
    try {
        // What stands in the way of the new file is what the operator has to remove, in the folder that a link
        // leads to.
        std::error_code ignored;
        const bool elsewhere = !fs::equivalent(file_path.parent_path(), path.parent_path(), ignored);
        OpenFile file{beside, elsewhere ? fs::weakly_canonical(beside, ignored) : beside.filename(),
                      O_WRONLY | O_CREAT | O_EXCL, runnable ? ProgramMode : DataMode};
        file.ReportAs(path);
        if (replaces) file.TakeAccessRights(old, runnable);
        file.WriteAt(0, bytes);
        file.Finish(true);
        file.Check(::rename(beside.c_str(), file_path.c_str()) == 0);
    } catch (const PcError&) {
        ::unlink(beside.c_str());
        throw;
    }
    SyncFolder(file_path.parent_path());
}

std::int64_t AppendToFile(const fs::path& path, std::string_view bytes, bool sync) {
    // Two loggers append to one backup, and neither may write over the other's line or cut it off.
    std::optional<OpenFile> opened;
    do {
        opened.emplace(path, O_WRONLY | O_CREAT);
    } while (!opened->LockFor(path));
    OpenFile& file = *opened;
    const std::size_t size = file.Size();
    try {
        file.WriteAt(size, bytes);
    } catch (const PcError&) {
        file.CutTo(size);  // half a record would shift all that are appended later
        throw;
    }
    file.Unlock();
    file.Finish(sync);
    if (sync && size == 0) SyncFolder(path.parent_path());
    return static_cast<std::int64_t>(size + bytes.size());
}

void PatchFile(const fs::path& path, std::span<const Patch> patches, bool sync) {
    OpenFile file{path, O_WRONLY};
    for (const Patch& patch : patches) file.WriteAt(patch.offset, patch.bytes);
    file.Finish(sync);
}

TemporaryFolder::TemporaryFolder() {
    const std::string parent = Setting("TMPDIR");
    std::string pattern = Concat(parent.empty() ? "/tmp" : parent, "/vesk-XXXXXX");
    if (::mkdtemp(pattern.data()) == nullptr) throw FileError(pattern, errno);
    path_ = fs::absolute(pattern);
}

TemporaryFolder::~TemporaryFolder() {
    std::error_code ignored;
    if (!kept_) fs::remove_all(path_, ignored);
}

}  // namespace vesk
