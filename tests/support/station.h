#pragma once

#include <sys/resource.h>

#include <filesystem>
#include <map>
#include <string>

#include "platform/drives.h"
#include "platform/linux/file.h"

namespace vesk::test {

/// The build's distribution folder.
std::filesystem::path DistFolder();

/// A temporary VESK_HOME with real files, whose current folder is C:\STATION.
class Station {
public:
    Station();

    /// Copies installed data files, not the programs, into the current folder. Needs the target `dist_data`.
    void InstallData(std::string_view pattern = "*") const;
    /// Every file of the current folder that is not empty: to show that a failure has changed nothing.
    std::map<std::string, std::string> Files() const;

private:
    TemporaryFolder home_;

public:
    Drives drives;
};

/// While it lives, no file can be written beyond its tenth byte.
class FullDisk {
public:
    FullDisk();
    FullDisk(const FullDisk&) = delete;
    FullDisk& operator=(const FullDisk&) = delete;
    ~FullDisk();

private:
    rlimit usual_{};
};

}  // namespace vesk::test
