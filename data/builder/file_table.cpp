/*
 * Expands a table of sections into the lines of the files it describes. ReadSections first parses
 * the whole text, each section starting as a copy of its base, and ExpandFileTable then expands
 * the key "file" of the sections that stand for files. ExpandKey, AppendRow and ExpandReference
 * call one another for nested references and pass a depth along that stops endless ones. Every
 * fault goes through Fail as a std::runtime_error.
 */
#include "data/builder/file_table.h"

#include <stdexcept>

namespace vesk {
namespace {

/// A section's values by key, those of its base included. A value is any number of rows.
using Section = std::map<std::string, Lines>;
using Sections = std::map<std::string, Section>;

constexpr int DeepestNesting = 20;

template <class... Pieces>
[[noreturn]] void Fail(const Pieces&... pieces) {
    throw std::runtime_error(Concat(pieces...));
}

/// "[name]" or "[name : base]".
Section& StartSection(Sections& sections, std::string_view heading) {
    // Cuts off the brackets and all blanks: "[B : A]" gives the names B and A.
    const Lines names = Split(Without(Mid(heading, 2, Length(heading) - 2), ' '), ':');
    if (names.empty() || sections.contains(names[0])) Fail("missing or repeated name in ", heading);
    if (names.size() == 1) return sections[names[0]];
    if (!sections.contains(names[1])) Fail("unknown base in ", heading);
    // The base is copied as it stands now, so it must come earlier in the table. Keys set later in
    // the new section replace the copied ones and leave the base alone.
    return sections[names[0]] = sections.at(names[1]);
}

Sections ReadSections(std::string_view table) {
    Sections sections;
    // Both point into maps, whose entries stay in place while others are added. A new heading
    // clears `value`, so that a row cannot be added to a key of the section before.
    Section* section = nullptr;
    Lines* value = nullptr;
    for (const std::string& line : SplitLines(table)) {
        if (IsBlank(line) || line.starts_with('#')) continue;
        if (line.starts_with('[') && line.ends_with(']')) {
            section = &StartSection(sections, line);
            value = nullptr;
        } else if (line.starts_with('|') && value != nullptr) {
            // Drops the bar and the one character behind it; further indent belongs to the row.
            value->push_back(Mid(line, 3));
        } else if (const auto equals = line.find('='); equals != std::string::npos && section != nullptr) {
            const std::string text = Trim(line.substr(equals + 1));
            // Replaces an inherited value as a whole. Nothing behind the "=" means no rows at all,
            // so "key =" followed by "| a" holds the single row "a", without an empty one before
            // it.
            value = &((*section)[Trim(line.substr(0, equals))] = text.empty() ? Lines{} : Lines{text});
        } else {
            Fail("stray line: ", line);
        }
    }
    return sections;
}

Lines ExpandKey(const Section& section, const std::string& key, int depth);

/// What stands between braces: "^C", "key", "key:rows", "key|columns" or "key*times".
Lines ExpandReference(const Section& section, const std::string& reference, int depth) {
    // The distance from "@" gives the control character: "^C" is 67 - 64 = 3.
    if (reference.size() == 2 && reference[0] == '^') return {Chr(reference[1] - '@')};
    const auto sign = reference.find_first_of(":|*");
    Lines rows = ExpandKey(section, reference.substr(0, sign), depth + 1);
    if (sign == std::string::npos) return rows;

    const int count = WholeVal(reference.substr(sign + 1));
    if (reference[sign] == ':') {
        // Fewer rows are filled up with empty ones to the exact count; surplus rows are an error,
        // not cut off.
        if (Length(rows) > count) Fail("too many rows for {", reference, "}");
        rows.resize(static_cast<std::size_t>(count));
        return rows;
    }
    if (reference[sign] == '|') {
        for (std::string& row : rows) row += Blanks(count - Length(row));
        return rows;
    }
    Lines repeated;
    // The rows repeat as a block: rows a and b with "*2" give a, b, a, b.
    for (int turn = 0; turn < count; ++turn) repeated.insert(repeated.end(), rows.begin(), rows.end());
    return repeated;
}

// Adds one source row, which can grow into several. The first inserted row continues the current
// line, and the text behind the brace joins the last: "x{k}y" with the rows 1 and 2 in k gives
// "x1" and "2y". A reference without rows adds nothing, but the line itself remains. Only the
// source row is searched for braces, not what was inserted.
void AppendRow(Lines& rows, const Section& section, std::string_view row, int depth) {
    rows.emplace_back();
    for (auto open = row.find('{'); open != std::string_view::npos; open = row.find('{')) {
        const auto close = row.find('}', open);
        if (close == std::string_view::npos) Fail("no closing brace in: ", row);
        rows.back() += row.substr(0, open);
        const Lines inserted = ExpandReference(section, std::string(row.substr(open + 1, close - open - 1)), depth);
        if (!inserted.empty()) {
            rows.back() += inserted.front();
            rows.insert(rows.end(), inserted.begin() + 1, inserted.end());
        }
        row.remove_prefix(close + 1);
    }
    rows.back() += row;
}

Lines ExpandKey(const Section& section, const std::string& key, int depth) {
    if (!section.contains(key)) Fail("no value for {", key, "}");
    // The key "file" has depth 0 and each reference adds 1, so a circle of keys ends at depth 21
    // instead of using up the stack.
    if (depth > DeepestNesting) Fail("{", key, "} refers to itself");
    Lines rows;
    for (const std::string& row : section.at(key)) AppendRow(rows, section, row, depth);
    return rows;
}

}  // namespace

std::map<std::string, Lines> ExpandFileTable(std::string_view table) {
    std::map<std::string, Lines> files;
    for (const auto& [name, section] : ReadSections(table)) {
        // A name with a small letter marks a section that serves only as a base. It is not
        // expanded by itself, so it may refer to keys that only the sections built on it define.
        if (name != Upper(name)) continue;
        try {
            files[name] = ExpandKey(section, "file", 0);
        } catch (const std::runtime_error& error) {
            // Puts the file's name before the message, since the same inherited row may fail in
            // one file and not in another.
            Fail(name, ": ", error.what());
        }
    }
    return files;
}

}  // namespace vesk
