// Parsing the file dialogs' filter text.
#include "ui/editor/file_filter.h"

#include <string_view>

namespace tn::ui {

namespace {

std::vector<std::string> SplitAt(std::string_view text, char separator) {
    std::vector<std::string> parts;
    std::size_t start = 0;
    for (;;) {
        const std::size_t end = text.find(separator, start);
        parts.emplace_back(text.substr(start, end - start));
        if (end == std::string_view::npos)
            return parts;
        start = end + 1;
    }
}

std::string Trimmed(std::string_view text) {
    const std::size_t first = text.find_first_not_of(" \t");
    if (first == std::string_view::npos)
        return {};
    const std::size_t last = text.find_last_not_of(" \t");
    return std::string(text.substr(first, last - first + 1));
}

std::vector<FileFilter> ParsePairs(const std::string& text) {
    std::vector<FileFilter> filters;
    const std::vector<std::string> parts = SplitAt(text, '|');
    for (std::size_t i = 0; i + 1 < parts.size(); i += 2) {
        FileFilter filter{parts[i], {}};
        for (const std::string& pattern : SplitAt(parts[i + 1], ';')) {
            std::string clean = Trimmed(pattern);
            if (clean == "*.*")
                clean = "*";
            if (!clean.empty())
                filter.patterns.push_back(clean);
        }
        if (!filter.patterns.empty())
            filters.push_back(std::move(filter));
    }
    return filters;
}

} // namespace

std::vector<FileFilter> ParseFileFilter(const std::string& text) {
    std::vector<FileFilter> filters = ParsePairs(text);
    if (filters.empty())
        filters = ParsePairs(kDefaultFileFilter);
    return filters;
}

std::string DialogFilterText(const FileFilter& filter) {
    // The dialog takes the last parenthesised group as the patterns, so a description that
    // has parentheses of its own keeps them.
    std::string text = filter.description + " (";
    for (std::size_t i = 0; i < filter.patterns.size(); ++i)
        text += (i ? " " : "") + filter.patterns[i];
    return text + ")";
}

} // namespace tn::ui
