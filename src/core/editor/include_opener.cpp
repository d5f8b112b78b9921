// Opening the file an include line names.
#include "core/editor/help_commands.h"

#include "core/files/file_errors.h"
#include "core/files/path_names.h"

#include <filesystem>

namespace tn {

namespace {

// The name up to the closing character; two backslashes count as one, and a backslash as the
// separator of directories. False when the line ends first.
bool IncludeName(std::string_view rest, char close, std::string& name) {
    name.clear();
    for (std::size_t i = 0; i < rest.size(); ++i) {
        char c = rest[i];
        if (c == close)
            return true;
        if (c == '\r' || c == '\n')
            return false;
        if (c == '\\' && i + 1 < rest.size() && rest[i + 1] == '\\')
            ++i;
        name += c == '\\' ? '/' : c;
    }
    return false;
}

bool IsFile(const std::string& path) {
    std::error_code error;
    return std::filesystem::is_regular_file(path, error);
}

void AppendEntries(std::string_view list, std::vector<std::string>& out) {
    std::size_t start = 0;
    while (start <= list.size()) {
        std::size_t stop = list.find_first_of(";:", start);
        if (stop == std::string_view::npos)
            stop = list.size();
        if (stop > start)
            out.emplace_back(list.substr(start, stop - start));
        start = stop + 1;
    }
}

} // namespace

std::vector<std::string> IncludeDirectories(const EditServices& services) {
    std::string setting;
    if (!services.settings.GetCompilerValue(kOptionInclude, setting) || setting.empty())
        if (!services.settings.GetProjectValue(kOptionInclude, setting))
            setting.clear();
    std::vector<std::string> directories;
    AppendEntries(setting, directories);
    AppendEntries(services.includeVariable, directories);
    return directories;
}

void OpenIncludedFile(const EditContext& context, EditServices& services, std::string_view rest,
                      char close) {
    std::string name;
    if (!IncludeName(rest, close, name)) {
        context.Alert();
        return;
    }
    const bool absolute = name.starts_with('/');
    if (absolute || close == '"') {
        std::string candidate = JoinPath(services.directory, name);
        if (IsFile(candidate)) {
            services.files.OpenFileWindow(candidate, true);
            return;
        }
        if (absolute) {
            ReportFileError(context.ui, name, CFileException::fileNotFound);
            return;
        }
    }
    for (const std::string& directory : IncludeDirectories(services)) {
        std::string candidate = JoinPath(JoinPath(services.directory, directory), name);
        if (IsFile(candidate)) {
            services.files.OpenFileWindow(candidate, true);
            return;
        }
    }
    ReportFileError(context.ui, name, CFileException::fileNotFound);
}

} // namespace tn
