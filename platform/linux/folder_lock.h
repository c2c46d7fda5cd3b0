#pragma once

#include <filesystem>
#include <string>

#include "platform/linux/descriptor.h"

namespace vesk {

/// Keeps other programs of the suite out of a folder, but lets the holder's children in. The lock leaves no file
/// behind and ends with the process, however that ends. Throws `PcError` when someone else has the folder.
class FolderLock {
public:
    explicit FolderLock(const std::filesystem::path& folder);
    FolderLock(const FolderLock&) = delete;
    FolderLock& operator=(const FolderLock&) = delete;
    ~FolderLock();

private:
    Descriptor folder_;
    std::string token_;  ///< what this lock has added to the environment
};

}  // namespace vesk
