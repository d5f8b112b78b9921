// The program's one table of user texts, looked up by numeric id.
#pragma once

#include <string>

namespace tn {

// The text of `id`, or nullptr when the table has none.
const char* FindString(unsigned id);

// The text of `id` for a message box: "*%d*" with the id when the table has none.
std::string LoadString(unsigned id);

// The text of `id` for the status bar: "No resource string %u" when the table has none.
std::string LoadStatusString(unsigned id);

// One entry of the table; the entries are spread over a few source files by subsystem.
struct StringEntry {
    unsigned id;
    const char* text;
};

} // namespace tn
