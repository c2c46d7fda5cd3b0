/*
 * Builds the folder that a test's station works in, copies installed data into it, takes snapshots
 * of its contents, and can make writes fail as on a full disk.
 */
#include "tests/support/station.h"

#include <csignal>

namespace vesk::test {

std::filesystem::path DistFolder() { return VESK_DIST; }

Station::Station() : drives(home_.Path(), {}) {
    drives.MakeFolder("C:\\STATION");
    drives.ChangeFolder("\\STATION");
}

void Station::InstallData(std::string_view pattern) const {
    for (const std::string& file : drives.List(Concat(FromUtf8(DistFolder().native()), '/', pattern))) {
        if (file.ends_with(".EXE")) continue;
        std::filesystem::copy_file(drives.Resolve(file), drives.Resolve(BaseName(file)),
                                   std::filesystem::copy_options::overwrite_existing);
    }
}

std::map<std::string, std::string> Station::Files() const {
    std::map<std::string, std::string> files;
    for (const std::string& name : drives.List("*")) {
        if (std::string bytes = drives.Read(name); !bytes.empty()) files[name] = std::move(bytes);
    }
    return files;
}

FullDisk::FullDisk() {
    ::getrlimit(RLIMIT_FSIZE, &usual_);
    // The hard limit stays as it was, so that the destructor may raise the soft one again.
    const rlimit tiny{10, usual_.rlim_max};
    // A write beyond the limit raises SIGXFSZ, which ends the process by default; once ignored,
    // the write fails with an error instead.
    std::signal(SIGXFSZ, SIG_IGN);
    ::setrlimit(RLIMIT_FSIZE, &tiny);
}

FullDisk::~FullDisk() { ::setrlimit(RLIMIT_FSIZE, &usual_); }

}  // namespace vesk::test
