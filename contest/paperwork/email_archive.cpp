/*
 * Packs the lists written under their e-mail names into one archive for the home call. It works
 * out which files belong to it, shows the command, and waits for consent before it touches an
 * existing archive. Failures are reported and lead back to the menu, whereas declining ends the
 * program.
 */
#include "contest/paperwork/email_archive.h"

#include "contest/console.h"

namespace vesk::contest {
namespace {

/// The lists may be those of an earlier run, whose answers are forgotten. The archive must not go without the log.
bool HasBandLists(const Drives& drives, const FileSet& files) {
    // The first band's file stands for the whole set, so just that one is looked for.
    return files.band_lists || drives.Exists(files.EmailName(list_file::Bands.front()));
}

Lines ArchiveMembers(const Drives& drives, const FileSet& files, Contest contest) {
    using namespace list_file;
    Lines names = {files.EmailName(Summary), files.EmailName(DupeSheet)};
    if (HasBandLists(drives, files)) {
        for (const ListFile& band : Bands) names.push_back(files.EmailName(band));
    } else {
        names.push_back(files.EmailName(AllBands));
    }
    names.push_back(files.EmailName(Countries));
    if (contest == Contest::Waedc) names.push_back(files.EmailName(Qtcs));
    return names;
}

void ReportNoArchive(Pc& pc, std::string_view archive) {
    Warn(pc, Concat("ERROR!!!  ", archive, " was not written"));
    PromptOneKey(pc);
}

}  // namespace

void WriteEmailZip(Pc& pc, const FileSet& files, Contest contest) {
    // The members are named by their e-mail names, so the menu must have been switched to those
    // files first.
    if (!files.for_email) return pc.screen.Beep();
    const std::string archive = files.home_call + ".ZIP";
    const bool has_qtcs = contest == Contest::Waedc && pc.drives.Exists(list_file::Qtcs.name);
    // The QTC list is kept under its printing name, so a copy with the home call is made for the
    // archive.
    if (has_qtcs && !pc.commands.Copy(list_file::Qtcs.name, files.EmailName(list_file::Qtcs))) {
        return ReportNoArchive(pc, archive);
    }

    const Lines members = ArchiveMembers(pc.drives, files, contest);
    ClearScreen(pc);
    pc.screen.PrintAt(AnswerRow, 1, "PKZIP " + archive);
    for (const std::string& name : members) pc.screen.Print(' ' + name);
    pc.screen.PrintLines({"", ""});
    if (!PromptContinueOrExit(pc)) throw EndOfRun{};

    // The zip command adds to an archive that exists, so the old one goes first; otherwise members
    // from an earlier run could stay inside. This comes after the prompt, so declining keeps the
    // old archive.
    pc.drives.Remove(archive);
    if (!pc.commands.Zip(archive, members)) return ReportNoArchive(pc, archive);
    PromptOneKey(pc);
}

}  // namespace vesk::contest
