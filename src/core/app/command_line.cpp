// The reading of the program's arguments.
#include "core/app/command_line.h"

#include "core/files/ascii_text.h"
#include "core/files/file_utils.h"

namespace tn {
namespace {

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

CTnCommandLine::CTnCommandLine(const std::vector<std::string>& arguments, const UserInterface* ui)
    : files(ui ? CFileDir(*ui) : CFileDir()) {
    std::size_t index = 0;
    for (; index < arguments.size(); ++index) {
        const std::string& argument = arguments[index];
        if (argument == "--") {
            ++index;
            break;
        }
        // "-" alone is a name like any other.
        if (argument.size() < 2 || argument.front() != '-')
            break;
        if (std::optional<std::string> rest = ReadOptions(arguments, index)) {
            fileNames.push_back(std::move(*rest));
            ++index;
            break;
        }
    }
    for (; index < arguments.size(); ++index)
        if (!arguments[index].empty())
            fileNames.push_back(arguments[index]);
    if (fileNames.empty())
        return;
    // Names are the start directory's, even after a project has made its own current.
    std::vector<std::string> full;
    for (const std::string& name : fileNames) {
        std::string path = GetFullPath(name);
        full.push_back(path.empty() ? name : path);
    }
    files.ExpandWords(full);
}

std::optional<std::string> CTnCommandLine::ReadOptions(const std::vector<std::string>& arguments,
                                                       std::size_t& index) {
    const std::string& argument = arguments[index];
    std::size_t at = 1; // past the "-"
    while (at < argument.size()) {
        const char option = AsciiLower(argument[at++]);
        if (option == 'd' || option == 'i') {
            std::string value = argument.substr(at);
            if (value.empty() && index + 1 < arguments.size())
                value = arguments[++index];
            (option == 'd' ? projectDir : iniFile) = std::move(value);
            return std::nullopt;
        }
        if (option == 'a' && at < argument.size()) {
            if (int arrange = ArrangeLetter(argument[at]))
                arrangeOption = arrange;
            ++at;
        } else if (option == 'e') {
            noProjects = true;
        } else if (option == 'p') {
            printMode = true;
        }
        // Options cannot be joined: what follows one is another option or a file name.
        if (at >= argument.size())
            break;
        if (argument[at] != '-')
            return argument.substr(at);
        ++at;
    }
    return std::nullopt;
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

} // namespace tn
