// The help calls the program makes: a topic by number, a keyword search, a manual page, the
// contents, and the end of help. The window side shows them; tests record them.
#pragma once

#include <string>
#include <vector>

namespace tn {

class IHelpService {
public:
    virtual ~IHelpService() = default;
    // Shows topic `topic` of help file `file` (HELP_CONTEXT); false when it cannot be shown.
    virtual bool HelpContext(const std::string& file, int topic) = 0;
    // Looks `key` up in the file's keyword index (HELP_PARTIALKEY): one topic is shown at
    // once, otherwise the search box lists the matches; an empty key shows the whole index.
    virtual bool HelpPartialKey(const std::string& file, const std::string& key) = 0;
    // Shows the manual page of `word` from the sections (in order; all when none are given),
    // or says there is no manual entry for it.
    virtual bool HelpManualPage(const std::vector<std::string>& sections,
                                const std::string& word) = 0;
    // Shows the file's contents topic (HELP_INDEX).
    virtual bool HelpIndex(const std::string& file) = 0;
    // Closes the help window (HELP_QUIT).
    virtual void HelpQuit() = 0;
};

} // namespace tn
