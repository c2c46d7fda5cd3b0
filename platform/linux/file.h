// Files by their Linux paths. Every failure throws `PcError`.
#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <utility>

#include "platform/error.h"

namespace vesk {

/// Names the file by its name alone.
PcError FileError(const std::filesystem::path& path, int error_number);
/// Names the file as `shown` is spelt.
PcError FileErrorNaming(const std::filesystem::path& shown, int error_number);

/// 0 for a file that is not there, which is then created if that is possible.
std::int64_t LengthOrCreate(const std::filesystem::path& path);
bool IsRunnable(const std::filesystem::path& path);
/// What a file or folder is, by whatever name it is reached: its device and inode, through links. Nothing when it is
/// not there.
std::optional<std::pair<std::uint64_t, std::uint64_t>> IdentityOf(const std::filesystem::path& path);

std::string ReadFile(const std::filesystem::path& path);
std::string ReadFilePiece(const std::filesystem::path& path, std::int64_t offset, std::size_t size);
/// Writes beside the file, syncs and renames, so that the old file stands until the new one is whole.
/// The new one gets the owner and the access rights of the old one. A symbolic link stays, and its file is replaced.
void ReplaceFile(const std::filesystem::path& path, std::string_view bytes, bool runnable);
/// Two appends to one file wait for each other with a lock of the bytes below this; beyond it a hold of the suite
/// marks its folder.
inline constexpr std::int64_t LockedBytes = std::int64_t{1} << 62;
std::int64_t AppendToFile(const std::filesystem::path& path, std::string_view bytes, bool sync);

struct Patch {
    std::size_t offset;
    std::string_view bytes;
};

void PatchFile(const std::filesystem::path& path, std::span<const Patch> patches, bool sync);

/// A private folder that goes away with all that it holds.
class TemporaryFolder {
public:
    TemporaryFolder();
    TemporaryFolder(const TemporaryFolder&) = delete;
    TemporaryFolder& operator=(const TemporaryFolder&) = delete;
    ~TemporaryFolder();

    const std::filesystem::path& Path() const { return path_; }
    /// It stays after all.
    void Keep() { kept_ = true; }

private:
    std::filesystem::path path_;
    bool kept_ = false;
};

}  // namespace vesk
