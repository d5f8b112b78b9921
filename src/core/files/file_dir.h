// CFileDir: blank-separated file names and wildcard patterns, optionally after a base
// directory, expanded into a sorted list of file names without duplicates.
#pragma once

#include "core/files/token_list.h"
#include "core/platform/user_interface.h"

#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace tn {

class CFileDir {
public:
    // A list that expands silently: a directory that cannot be read contributes nothing.
    CFileDir() = default;
    // A list that reports a directory or file it cannot read with ReportFileError.
    explicit CFileDir(const UserInterface& ui) : ui_(&ui) {}

    // Replaces the list with the expansion of the texts; returns the number of names.
    // With two words or more, a first word naming a directory is the base directory of the
    // others (an absolute name among them stands on its own). Each match is a full path; a
    // specification matching nothing stays as written (after the base directory). Directories
    // are never listed. Names are in ascending byte order, no two equal. Out of memory empties
    // the list and passes the failure on.
    int Expand(std::initializer_list<std::string_view> texts);
    int Expand(std::string_view text) { return Expand({text}); }
    // The same for words given one by one (a command line's arguments), never split at blanks.
    // With `listFolders` a word without wildcards is listed whatever it names (a directory, a
    // loop of links, a name that cannot be looked up), so that its reader reports what it is in
    // its place; without, directories are left out as in Expand.
    int ExpandWords(const std::vector<std::string>& words, bool listFolders = true);

    // The next name; at the end nothing, after which a new pass starts from the first name.
    std::optional<std::string> GetNext();

    const std::vector<std::string>& Names() const { return names_; }
    int Count() const { return static_cast<int>(names_.size()); }

private:
    int ExpandTokens();
    std::string TakeBaseDirectory();
    void ExpandSpecification(const std::string& spec);
    void ExpandName(const std::string& spec);
    void ExpandPattern(const std::string& spec, std::string_view directory,
                       std::string_view pattern);
    void ReportUnreadable(const std::string& name, int error);

    const UserInterface* ui_ = nullptr;
    CTokenList words_;
    std::vector<std::string> names_;
    std::vector<std::string> reported_;
    std::size_t position_ = 0;
    bool listDirectories_ = false;
};

} // namespace tn
