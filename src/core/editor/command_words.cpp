// Splitting a command line into its argument vector.
#include "core/editor/command_words.h"

namespace tn {

std::vector<std::string> SplitCommandLine(std::string_view line) {
    std::vector<std::string> words;
    std::string word;
    bool inWord = false;
    char quote = 0;
    for (std::size_t i = 0; i < line.size(); ++i) {
        char c = line[i];
        if (quote == '\'') {
            if (c == '\'')
                quote = 0;
            else
                word += c;
        } else if (quote == '"') {
            if (c == '"')
                quote = 0;
            else if (c == '\\' && i + 1 < line.size() &&
                     (line[i + 1] == '"' || line[i + 1] == '\\'))
                word += line[++i];
            else
                word += c;
        } else if (c == ' ' || c == '\t') {
            if (inWord)
                words.push_back(std::move(word));
            word.clear();
            inWord = false;
        } else {
            inWord = true;
            if (c == '"' || c == '\'')
                quote = c;
            else if (c == '\\' && i + 1 < line.size())
                word += line[++i];
            else
                word += c;
        }
    }
    if (inWord)
        words.push_back(std::move(word));
    return words;
}

std::string QuoteArgument(std::string_view word) {
    auto plain = [](unsigned char c) {
        return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') ||
               std::string_view("/._+-,:=@%").find(static_cast<char>(c)) != std::string_view::npos;
    };
    if (word.empty())
        return "''";
    std::string quoted;
    for (char c : word) {
        if (!plain(static_cast<unsigned char>(c)))
            quoted += '\\';
        quoted += c;
    }
    return quoted;
}

std::string SubstituteWord(std::string_view argumentTemplate, std::string_view word) {
    std::string result;
    for (std::size_t i = 0; i < argumentTemplate.size(); ++i) {
        if (argumentTemplate[i] == '%' && i + 1 < argumentTemplate.size()) {
            char next = argumentTemplate[i + 1];
            if (next == 's' || next == '%') {
                if (next == 's')
                    result += word;
                else
                    result += '%';
                ++i;
                continue;
            }
        }
        result += argumentTemplate[i];
    }
    return result;
}

} // namespace tn
