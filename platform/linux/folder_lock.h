#pragma once

#include <filesystem>
#include <string>
#include <string_view>

#include "platform/linux/descriptor.h"

namespace vesk {

/// Keeps other programs of the suite out of a folder, but lets the holder's children in. The lock leaves no file
/// behind and ends with the process, however that ends. Throws `PcError` when someone else has the folder, which
/// names it as `shown`.
class FolderLock {
public:
    FolderLock(const std::filesystem::path& folder, std::string_view shown);
    FolderLock(const FolderLock&) = delete;
    FolderLock& operator=(const FolderLock&) = delete;
    ~FolderLock();

private:
    Descriptor folder_;
    std::string token_;  ///< what this lock has added to the environment
};

}  // namespace vesk
