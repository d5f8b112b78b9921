// File-name utilities used across the program: status, directories, paths, temporary names.
// Names are bytes and keep their case; a full path is absolute and lexically normalised.
#pragma once

#include "core/platform/user_interface.h"

#include <cstdint>
#include <ctime>
#include <string>

namespace tn {

// Attribute bits of a file status record.
enum FileAttribute : unsigned {
    kAttrReadOnly = 0x01,
    kAttrHidden = 0x02,
    kAttrSystem = 0x04,
    kAttrVolume = 0x08,
    kAttrDirectory = 0x10,
    kAttrArchive = 0x20,
};

struct FileStatus {
    std::time_t created = 0;
    std::time_t modified = 0;
    std::time_t accessed = 0;
    std::uint64_t size = 0;
    unsigned attributes = 0;
    std::string fullName;
};

// Fails at once for a name with "?" or "*"; fills `status` for an existing file or directory.
// `status.fullName` is set whenever the full path could be made (never for wildcards), and
// emptied otherwise.
bool GetFileStatus(const std::string& name, FileStatus& status);

// Whether `name` is an existing directory (a symbolic link to one counts), by GetFileStatus.
bool IsDirectory(const std::string& name);

// The current directory.
std::string GetCurrentDir();
// Changes the current directory; false on failure.
bool ChangeDir(const std::string& name);
// Creates a directory; false on failure.
bool MakeDir(const std::string& name);

// The text up to the last "/" ("/" itself for a name in the root, "a" for "a//b"); false when
// the name has no directory part.
bool GetDirectoryOf(const std::string& path, std::string& directory);

// The full path of a name, relative to the current directory when it is relative: absolute and
// lexically normalised (no ".", "..", repeated or trailing "/"). Empty when it cannot be made.
std::string GetFullPath(const std::string& name);

// When `name` starts with `directory` followed by "/", the rest after it; else `name`.
std::string GetRelativeName(const std::string& directory, const std::string& name);

// Creates a new unique empty file (exclusively, mode 0600) in $TMPDIR or /tmp, its name starting
// with "TNT" and ending in "." and the extension (given with or without its dot; "tmp" when none
// is given). Returns the full name; empty on failure or for an extension holding a "/".
std::string MakeTempName(const std::string& extension = {});

// Replaces the content of `path` (created when missing) with `text`, through a temporary file
// renamed over it (CSafeFileWriter); a symbolic link is followed and the target keeps its
// permission bits. A directory or a read-only file is refused; a device, a FIFO, or a writable
// file that cannot be replaced where it lies is written in place. A file error is reported and
// gives false.
bool WriteStringToFile(const UserInterface& ui, const std::string& path, const std::string& text);

// Deletes a file; a file error is reported and gives false.
bool RemoveFile(const UserInterface& ui, const std::string& path);

} // namespace tn
