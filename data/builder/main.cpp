// Turns the UTF-8 sources under data/ into the installed files: code page 437 with CR LF.

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <iterator>
#include <span>
#include <stdexcept>

#include "data/builder/file_table.h"

namespace vesk {
namespace {

namespace fs = std::filesystem;

std::string ReadSource(const fs::path& source) {
    std::ifstream input(source, std::ios::binary);
    if (!input) throw std::runtime_error("cannot be read");
    const std::string utf8(std::istreambuf_iterator<char>(input), {});
    const std::string text = FromUtf8(utf8);
    // A character that cannot be converted turns into "?", so a surplus of them betrays a loss.
    // Question marks of the source itself count on both sides: two in the source and three in the
    // result mean one lost character.
    if (std::ranges::count(text, '?') != std::ranges::count(utf8, '?')) {
        throw std::runtime_error("has a character that code page 437 lacks");
    }
    return text;
}

void Write(const fs::path& file, const Lines& lines) {
    std::ofstream output(file, std::ios::binary);
    output << JoinLines(lines);
    // Closing flushes what is still buffered, so the test after it also catches a write that fails
    // at the very end.
    output.close();
    if (!output) throw std::runtime_error("cannot write " + file.string());
}

// A table yields a file for each of its file sections; any other source yields one file under its
// own name.
void Build(const fs::path& source, const fs::path& folder) {
    const std::string text = ReadSource(source);
    fs::create_directories(folder);
    if (source.extension() == ".table") {
        for (const auto& [name, lines] : ExpandFileTable(text)) Write(folder / name, lines);
    } else {
        Write(folder / source.filename(), SplitLines(text));
    }
}

}  // namespace
}  // namespace vesk

int main(int argc, char** argv) {
    if (argc < 3) {
        std::cerr << "usage: build_data FOLDER SOURCE...\n";
        return 1;
    }
    for (const char* source : std::span(argv + 2, argv + argc)) {
        try {
            vesk::Build(source, argv[1]);
        } catch (const std::exception& error) {
            // Messages may quote table text, which is in code page 437 by then. The first source
            // that fails ends the run, and files already written stay.
            std::cerr << source << ": " << vesk::ToUtf8(error.what()) << '\n';
            return 1;
        }
    }
    return 0;
}
