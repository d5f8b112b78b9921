// The default PDF file of a printout.
#include "core/print/pdf_name.h"

#include "core/files/path_names.h"

namespace tn {

std::string DefaultPdfPath(const std::string& documentPath, bool hasFile,
                           const std::string& currentDir) {
    std::string path = documentPath;
    if (!hasFile) {
        std::string name(NamePart(path));
        if (name.empty())
            name = "untitled";
        path = JoinPath(currentDir, name);
    }
    std::size_t nameStart = path.rfind('/');
    nameStart = nameStart == std::string::npos ? 0 : nameStart + 1;
    std::size_t dot = path.rfind('.');
    // A leading dot names a hidden file rather than starting an extension.
    if (dot != std::string::npos && dot > nameStart)
        path.erase(dot);
    return path + ".pdf";
}

} // namespace tn
