// The PDF file a printout goes to unless the user names another.
#pragma once

#include <string>

namespace tn {

// The document's path with ".pdf" in place of its extension (added when it has none); for a
// document without a file, its name in `currentDir`.
std::string DefaultPdfPath(const std::string& documentPath, bool hasFile,
                           const std::string& currentDir);

} // namespace tn
