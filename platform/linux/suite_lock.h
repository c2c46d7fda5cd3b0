#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "platform/linux/descriptor.h"

namespace vesk {

/// Keeps other programs of the suite out of a folder, or away from a file by whatever name they reach it: a hard
/// link or a copy made of hard links is the same file. The holder's children are let in. The lock leaves no file
/// behind and ends with the process, however that ends. Throws `PcError` when someone else has it.
class SuiteLock {
public:
    /// The inode of a folder: a file's lock tells it, so that a refusal can name the folder that has the file.
    using FolderNumber = std::uint64_t;
    /// Names a folder by its inode, as the operator knows it, at best one on `device`, the file's; nothing when it
    /// cannot be found.
    using FolderNamer = std::function<std::optional<std::string>(std::uint64_t device, FolderNumber)>;

    /// A refusal names the folder as `shown`.
    SuiteLock(const std::filesystem::path& folder, std::string_view shown);
    /// A file that a program holds as part of `holder`, the folder that it works in. A refusal names the folder of
    /// the program that has the file, or `shown` where that cannot be told.
    SuiteLock(const std::filesystem::path& file, const std::filesystem::path& holder, std::string_view shown,
              const FolderNamer& name);
    SuiteLock(const SuiteLock&) = delete;
    SuiteLock& operator=(const SuiteLock&) = delete;
    ~SuiteLock();

    /// A whole save has put a new file in the place of the held one: the hold goes over to it.
    void MoveTo(const std::filesystem::path& file);

private:
    Descriptor held_;
    std::optional<FolderNumber> holder_;
    std::string token_;  ///< what the lock of a folder has added to the environment
};

}  // namespace vesk
