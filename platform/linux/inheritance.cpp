#include "platform/linux/inheritance.h"

#include <cstdlib>

#include "platform/linux/environment.h"

namespace vesk {
namespace {

// Lines: the screen's descriptor, the current drive, then a drive letter and its current folder on each.
constexpr const char* Variable = "VESK_PARENT";

}  // namespace

Lines Inheritance::AsVariables() const {
    std::string text = Concat(Variable, '=', std::to_string(screen), '\n', place.drive);
    for (const auto& [drive, folder] : place.folders) text += Concat('\n', drive, folder.native());
    return {text};
}

std::optional<Inheritance> Inheritance::Take() {
    const Lines lines = Split(Setting(Variable), '\n');
    ::unsetenv(Variable);
    if (lines.size() < 2) return std::nullopt;

    Inheritance inheritance{WholeVal(lines[0]), {lines[1].front(), {}}};
    for (std::size_t i = 2; i < lines.size(); ++i) inheritance.place.folders[lines[i].front()] = Mid(lines[i], 2);
    return inheritance;
}

}  // namespace vesk
