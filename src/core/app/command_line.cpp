// The scan of the command line.
#include "core/app/command_line.h"

#include "core/files/ascii_text.h"

namespace tn {
namespace {

bool IsBlank(char c) {
    return c == ' ' || c == '\t';
}

// The value of -d or -i starting at `at`: blanks skipped, then up to the next blank.
std::string TakeValue(std::string_view text, std::size_t& at) {
    while (at < text.size() && IsBlank(text[at]))
        ++at;
    std::size_t begin = at;
    while (at < text.size() && !IsBlank(text[at]))
        ++at;
    return std::string(text.substr(begin, at - begin));
}

int ArrangeLetter(char c) {
    switch (AsciiLower(c)) {
    case 'v':
        return 1;
    case 'h':
        return 2;
    case 'c':
        return 3;
    case 'm':
        return 4;
    default:
        return 0;
    }
}

} // namespace

CTnCommandLine::CTnCommandLine(std::string_view text, const UserInterface* ui)
    : files(ui ? CFileDir(*ui) : CFileDir()) {
    std::size_t at = 0;
    while (at < text.size()) {
        char c = text[at];
        if (IsBlank(c)) {
            ++at;
            continue;
        }
        if (c != '-') {
            fileSpecs = std::string(text.substr(at));
            break;
        }
        ++at; // past the "-"
        if (at >= text.size())
            break;
        char option = AsciiLower(text[at++]);
        if (option == 'a') {
            if (at < text.size()) {
                if (int arrange = ArrangeLetter(text[at]))
                    arrangeOption = arrange;
                ++at;
            }
        } else if (option == 'd') {
            projectDir = TakeValue(text, at);
        } else if (option == 'i') {
            iniFile = TakeValue(text, at);
        } else if (option == 'e') {
            noProjects = true;
        } else if (option == 'p') {
            printMode = true;
        }
    }
    if (!fileSpecs.empty())
        files.Expand(fileSpecs);
}

std::optional<int> CTnCommandLine::ArrangeOverride() const {
    switch (arrangeOption) {
    case 1:
        return 0; // tile across
    case 2:
        return 3; // tile down
    case 3:
        return 1; // cascade
    case 4:
        return 2; // maximized
    default:
        return std::nullopt;
    }
}

std::string JoinArguments(const std::vector<std::string>& arguments) {
    std::string text;
    for (const std::string& argument : arguments) {
        if (!text.empty())
            text += ' ';
        text += argument;
    }
    return text;
}

} // namespace tn
