// Markdown reduced to plain text.
#include "core/lsp/markdown_text.h"

#include <cctype>

namespace tn {

namespace {

bool StartsWith(std::string_view text, std::string_view start) {
    return text.substr(0, start.size()) == start;
}

std::string_view TrimLeft(std::string_view text) {
    while (!text.empty() && (text.front() == ' ' || text.front() == '\t'))
        text.remove_prefix(1);
    return text;
}

// "---", "* * *", "___": three or more of one mark and nothing else but blanks.
bool IsRule(std::string_view line) {
    line = TrimLeft(line);
    if (line.empty() || (line[0] != '-' && line[0] != '*' && line[0] != '_'))
        return false;
    int marks = 0;
    for (char c : line) {
        if (c == line[0])
            ++marks;
        else if (c != ' ' && c != '\t' && c != '\r')
            return false;
    }
    return marks >= 3;
}

// A line outside code: its heading marks, and the markup inside it.
void AppendInline(std::string_view line, std::string& out) {
    std::string_view rest = TrimLeft(line);
    if (!rest.empty() && rest[0] == '#') {
        std::size_t marks = rest.find_first_not_of('#');
        if (marks != std::string_view::npos && marks <= 6 && rest[marks] == ' ')
            line = rest.substr(marks + 1);
    }
    bool inCode = false;
    for (std::size_t i = 0; i < line.size(); ++i) {
        const char c = line[i];
        if (c == '`') {
            inCode = !inCode;
            continue;
        }
        if (!inCode && c == '\\' && i + 1 < line.size() &&
            std::ispunct(static_cast<unsigned char>(line[i + 1]))) {
            out += line[++i];
            continue;
        }
        if (!inCode && (c == '*' || c == '_') && i + 1 < line.size() && line[i + 1] == c) {
            ++i;
            continue;
        }
        out += c;
    }
}

} // namespace

std::string PlainTextOfMarkdown(std::string_view markdown) {
    std::string out;
    out.reserve(markdown.size());
    bool inFence = false;
    bool first = true;
    for (std::size_t start = 0;;) {
        const std::size_t end = markdown.find('\n', start);
        const std::string_view line =
            markdown.substr(start, end == std::string_view::npos ? std::string_view::npos : end - start);
        const std::string_view trimmed = TrimLeft(line);
        if (StartsWith(trimmed, "```") || StartsWith(trimmed, "~~~")) {
            inFence = !inFence;
        } else {
            if (!first)
                out += '\n';
            first = false;
            if (inFence)
                out += line;
            else if (!IsRule(line))
                AppendInline(line, out);
        }
        if (end == std::string_view::npos)
            break;
        start = end + 1;
    }
    return out;
}

} // namespace tn
