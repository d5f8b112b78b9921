// Whole-file reads and safe replacing writes for the settings files.
#pragma once

#include <string>
#include <string_view>

namespace tn {

enum class ReadResult { read, missing, unreadable };

// Reads the whole file into `bytes` (emptied first). `missing` when nothing exists at the
// path; `unreadable` when something exists but cannot be read as a file.
ReadResult ReadWholeFile(const std::string& path, std::string& bytes);

// Replaces the file at `path` with `bytes` without ever leaving it half written: the bytes go
// to a temporary file in the target's directory, are flushed, and the temporary file is
// renamed over the target. A symbolic link is followed to the file it names; an existing
// target keeps its permission bits (and its owner where that can be kept); a new file gets the
// usual permissions of a new file. An existing target that is read-only (no write bit for this
// process's permission class, even for a superuser) is not replaced. False when nothing was
// written.
bool WriteFileReplacing(const std::string& path, std::string_view bytes);

} // namespace tn
