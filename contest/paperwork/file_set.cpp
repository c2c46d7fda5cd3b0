/*
 * Deletes the lists, and hands sorting and joining to external commands that work from file to
 * file, turning their failure into an exception.
 */
#include "contest/paperwork/file_set.h"

namespace vesk::contest {

void DeleteListFiles(const Drives& drives, const FileSet& files) {
    using namespace list_file;
    // The operator can switch between the two kinds of names, so both go, whichever is chosen now.
    const auto remove = [&](const ListFile& file) {
        drives.Remove(file.name);
        drives.Remove(files.EmailName(file));
    };
    for (const ListFile& file : Bands) remove(file);
    for (const ListFile& file : {AllBands, Summary, DupeSheet, Countries}) remove(file);
    drives.Remove(files.EmailName(Qtcs));
}

// The result is left in `sorted_file`; the caller reads or joins it from there.
void SortThroughFiles(Pc& pc, const Lines& lines, std::string_view work_file, std::string_view sorted_file) {
    pc.drives.WriteLines(work_file, lines);
    if (!pc.commands.Sort(work_file, sorted_file)) {
        throw PcError(ErrorCode::DeviceIo, Concat("SORT to ", sorted_file, " failed"));
    }
}

void JoinFiles(Pc& pc, const Lines& sources, std::string_view target) {
    if (!pc.commands.Join(sources, target)) throw PcError(ErrorCode::DeviceIo, Concat("COPY to ", target, " failed"));
}

}  // namespace vesk::contest
