// The Configure Project option list.
#include "core/project/option_lines.h"

#include "core/files/ascii_text.h"

namespace tn {

OptionLine SplitOptionLine(std::string_view line) {
    std::size_t equals = line.find('=');
    if (equals == std::string_view::npos)
        return {std::string(line), {}};
    return {std::string(line.substr(0, equals)), std::string(line.substr(equals + 1))};
}

std::optional<std::size_t> FindOptionLine(const std::vector<std::string>& lines,
                                          std::string_view name) {
    if (name.empty())
        return std::nullopt;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        std::string_view line = lines[i];
        if (line.size() > name.size() && line[name.size()] == '=' &&
            EqualsIgnoringAsciiCase(line.substr(0, name.size()), name))
            return i;
    }
    return std::nullopt;
}

std::size_t SetOptionLine(std::vector<std::string>& lines, std::string_view name,
                          std::string_view value) {
    std::string line = std::string(name) + "=" + std::string(value);
    if (std::optional<std::size_t> found = FindOptionLine(lines, name)) {
        lines[*found] = std::move(line);
        return *found;
    }
    lines.push_back(std::move(line));
    return lines.size() - 1;
}

} // namespace tn
