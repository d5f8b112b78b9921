// The lines of the Configure Project option list: "name=value", found by name ignoring case.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace tn {

// The text before the first "=" and the text after it; a line without "=" is all name.
struct OptionLine {
    std::string name;
    std::string value;
};
OptionLine SplitOptionLine(std::string_view line);

// The index of the first line that starts with `name` and "=" (ignoring ASCII case); none for
// an empty name or when no line does.
std::optional<std::size_t> FindOptionLine(const std::vector<std::string>& lines,
                                          std::string_view name);

// Set: the line of the name is replaced in its place by name=value, or added at the end; the
// index of the line.
std::size_t SetOptionLine(std::vector<std::string>& lines, std::string_view name,
                          std::string_view value);

} // namespace tn
