/*
 * Cuts the received answers to screen size and files them as the newest set and in a growing
 * history. The check for a missing file comes first, so without answers the earlier captures stay
 * as they are.
 */
#include "tools/host_answers.h"

#include <algorithm>

#include "tools/console.h"

namespace vesk::tools {
namespace {

constexpr std::string_view AnswersName = "RAM3.HAM";
constexpr std::string_view LastCaptureName = "HOSTAN1.HAM";
constexpr std::string_view EarlierCaptureName = "HOSTAN2.HAM";
constexpr std::string_view HistoryName = "HOSTAN9.HAM";

// Keeps the first 20 lines, each cut to 79 columns, stripped of trailing blanks and padded to at
// least 9: "OK" gets seven blanks.
Lines Tidied(Lines answers) {
    constexpr int MostLines = 20;
    constexpr int ShortestLine = 9;
    constexpr int LongestLine = 79;
    if (Length(answers) > MostLines) answers.resize(MostLines);
    for (std::string& line : answers) {
        line = LeftJustified(line, std::max(Length(TrimRight(Left(line, LongestLine))), ShortestLine));
    }
    return answers;
}

}  // namespace

void CaptureHostAnswers(Pc& pc) {
    if (!pc.drives.Exists(AnswersName)) throw FinalWarning{Concat("Missing file  '", AnswersName, "' ")};
    const Lines capture = Tidied(pc.drives.ReadLines(AnswersName));

    // No COPY command here: the screen is cleared next, and its report of a failure would be lost.
    if (pc.drives.Exists(LastCaptureName)) pc.drives.Copy(LastCaptureName, EarlierCaptureName);
    // Overwrites the newest set, so its copy has to be made before.
    pc.drives.WriteLines(LastCaptureName, capture);
    pc.drives.Append(HistoryName, JoinLines(capture));

    pc.screen.Clear();
    pc.commands.Type(LastCaptureName);
    pc.screen.PrintLine();
}

}  // namespace vesk::tools
