// CTnCommandLine: the options and file specifications given to the program at start.
#pragma once

#include "core/files/file_dir.h"
#include "core/platform/user_interface.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace tn {

// Scanned from left to right: blanks are skipped; "-" and a letter (either case) is an
// option: "-a" with one of c, h, m, v; "-d" and "-i" with a value (blanks after the letter
// skipped, the value running to the next blank); "-e"; "-p"; other letters are ignored.
// Options cannot be joined ("-ep" is "-e" and the file specification "p"). Anything else
// starts the file part: the whole rest of the text. Only "-" introduces an option, as "/"
// begins an absolute path here.
class CTnCommandLine {
public:
    // Expands the file part with a list that stays silent, or that reports unreadable
    // directories through `ui` when one is given.
    explicit CTnCommandLine(std::string_view text, const UserInterface* ui = nullptr);

    // The window arrangement the option asks for (the `Arrange` values 0 to 3), if any.
    std::optional<int> ArrangeOverride() const;

    int arrangeOption = 0; // 0 none; 1 -av, 2 -ah, 3 -ac, 4 -am
    bool noProjects = false;
    bool printMode = false;
    std::string projectDir;
    std::string iniFile;
    std::string fileSpecs; // the file part as given
    CFileDir files;        // the file part expanded
};

// The program's arguments (without the program name) as one command-line text.
std::string JoinArguments(const std::vector<std::string>& arguments);

} // namespace tn
