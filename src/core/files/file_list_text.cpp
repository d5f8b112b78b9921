// Splitting and joining the list text of file management.
#include "core/files/file_list_text.h"

namespace tn {

std::vector<std::string> SplitFileList(std::string_view text) {
    std::vector<std::string> names;
    std::size_t i = 0;
    while (i < text.size()) {
        if (text[i] == ' ') {
            ++i;
            continue;
        }
        if (text[i] == '"') {
            std::size_t close = text.find('"', i + 1);
            std::size_t end = close == std::string_view::npos ? text.size() : close;
            if (end > i + 1)
                names.emplace_back(text.substr(i + 1, end - i - 1));
            i = close == std::string_view::npos ? text.size() : close + 1;
            continue;
        }
        std::size_t end = text.find(' ', i);
        if (end == std::string_view::npos)
            end = text.size();
        names.emplace_back(text.substr(i, end - i));
        i = end;
    }
    return names;
}

std::string QuoteFileName(const std::string& name) {
    return name.find(' ') == std::string::npos ? name : '"' + name + '"';
}

std::string JoinFileList(const std::vector<std::string>& names) {
    std::string text;
    for (const std::string& name : names) {
        if (!text.empty())
            text += ' ';
        text += QuoteFileName(name);
    }
    return text;
}

} // namespace tn
