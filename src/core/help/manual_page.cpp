// Manual pages as help.
#include "core/help/manual_page.h"

namespace tn {

std::optional<std::vector<std::string>> ManualSections(std::string_view setting) {
    constexpr std::string_view kPrefix = "$man:";
    if (setting.substr(0, kPrefix.size()) != kPrefix)
        return std::nullopt;
    setting.remove_prefix(kPrefix.size());
    std::vector<std::string> sections;
    while (!setting.empty()) {
        std::size_t comma = setting.find(',');
        std::string_view part = setting.substr(0, comma);
        while (!part.empty() && part.front() == ' ')
            part.remove_prefix(1);
        while (!part.empty() && part.back() == ' ')
            part.remove_suffix(1);
        if (!part.empty())
            sections.emplace_back(part);
        if (comma == std::string_view::npos)
            break;
        setting.remove_prefix(comma + 1);
    }
    return sections;
}

bool IsManualPageName(std::string_view word) {
    if (word.empty() || word.front() == '-' || word.find('/') != std::string_view::npos)
        return false;
    for (char c : word)
        if (static_cast<unsigned char>(c) < 0x20 || c == 0x7f)
            return false;
    return true;
}

std::vector<std::string> ManualArguments(const std::vector<std::string>& sections,
                                         std::string_view word) {
    std::vector<std::string> arguments{"man"};
    if (!sections.empty()) {
        std::string list;
        for (const std::string& section : sections)
            list += (list.empty() ? "" : ":") + section;
        arguments.push_back("-S");
        arguments.push_back(list);
    }
    arguments.push_back("--");
    arguments.emplace_back(word);
    return arguments;
}

std::string PlainManualText(std::string_view formatted) {
    std::string text;
    text.reserve(formatted.size());
    for (std::size_t i = 0; i < formatted.size(); ++i) {
        char c = formatted[i];
        if (c == '\b') {
            // The character after the backspace is the one shown; the one before goes whole.
            while (!text.empty() && (static_cast<unsigned char>(text.back()) & 0xC0) == 0x80)
                text.pop_back();
            if (!text.empty())
                text.pop_back();
            continue;
        }
        if (c == '\x1b' && i + 1 < formatted.size() && formatted[i + 1] == '[') {
            std::size_t end = i + 2;
            while (end < formatted.size() && !(formatted[end] >= '@' && formatted[end] <= '~'))
                ++end;
            i = end;
            continue;
        }
        text += c;
    }
    return text;
}

} // namespace tn
