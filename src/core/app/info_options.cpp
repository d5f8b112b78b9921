// --help and --version.
#include "core/app/info_options.h"

#include "core/resources/format.h"
#include "core/resources/string_ids.h"
#include "core/resources/string_table.h"

namespace tn {

InfoOption FindInfoOption(const std::vector<std::string>& arguments) {
    for (std::size_t n = 0; n < arguments.size(); ++n) {
        const std::string& argument = arguments[n];
        if (argument == "--help")
            return InfoOption::help;
        if (argument == "--version")
            return InfoOption::version;
        if (argument.size() < 2 || argument[0] != '-' || argument == "--")
            return InfoOption::none; // the file names
        const char letter = argument[1];
        // "-d DIR" and "-i FILE" take the next argument when the value is not joined on.
        if (argument.size() == 2 &&
            (letter == 'd' || letter == 'D' || letter == 'i' || letter == 'I'))
            ++n;
    }
    return InfoOption::none;
}

std::string UsageText() {
    return LoadString(str::kUsageText);
}

std::string VersionText(std::string_view version) {
    const std::string name = LoadString(str::kProductName);
    return Format(LoadString(str::kVersionText).c_str(), name.c_str(),
                  std::string(version).c_str());
}

} // namespace tn
