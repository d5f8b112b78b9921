// CTnCommandLine: the options and file names given to the program at start.
#pragma once

#include "core/files/file_dir.h"
#include "core/platform/user_interface.h"

#include <optional>
#include <string>
#include <vector>

namespace tn {

// The program's arguments, read from the first: an argument that begins with "-" is an option,
// selected by the letter after the "-" in either case: "-a" with one of c, h, m, v; "-d" and
// "-i" with a value, the rest of the argument or, when that is empty, the whole next argument
// (blanks, quotes and a leading "-" included); "-e"; "-p"; other letters are ignored. After an
// option that takes no value the rest of its argument is read on: another "-" begins another
// option, anything else is the first file name ("-ep" is "-e" and the file "p"). The first
// argument that is no option, or every argument after "--", begins the file names: each of them
// is one name, whatever it holds.
class CTnCommandLine {
public:
    // Expands the file names with a list that stays silent, or that reports unreadable
    // directories through `ui` when one is given.
    explicit CTnCommandLine(const std::vector<std::string>& arguments,
                            const UserInterface* ui = nullptr);

    // The window arrangement the option asks for (the `Arrange` values 0 to 3), if any.
    std::optional<int> ArrangeOverride() const;

    int arrangeOption = 0; // 0 none; 1 -av, 2 -ah, 3 -ac, 4 -am
    bool noProjects = false;
    bool printMode = false;
    std::string projectDir;
    std::string iniFile;
    std::vector<std::string> fileNames; // as given, one argument each
    CFileDir files;                     // the file names expanded

private:
    // Reads the options of the argument at `index`; a value that is the next argument moves
    // `index` on. Returns the rest of the argument when it begins the file names.
    std::optional<std::string> ReadOptions(const std::vector<std::string>& arguments,
                                           std::size_t& index);
};

} // namespace tn
