/*
 * Turns the screen's cells into text row by row, converting the codes of a row to glyphs before
 * its trailing blanks are trimmed.
 */
#include "platform/video.h"

#include "platform/text.h"

namespace vesk {

std::string PlainText(const Video& video) {
    std::string text;
    for (const Video::Row& row : video.rows) {
        std::string codes;
        for (const Cell& cell : row) codes += cell.code;
        const std::string line = TrimRight(ToGlyphs(codes));
        // A blank row is kept only once there is text above it.
        if (!line.empty() || !text.empty()) text += line + '\n';
    }
    while (text.ends_with("\n\n")) text.pop_back();
    return text;
}

}  // namespace vesk
