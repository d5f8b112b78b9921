// A user interface nobody watches, for the benchmark programs: a message goes to standard error
// and is answered Yes (to the caller of an OK box any answer is the same), beeps and status
// messages are dropped.
#pragma once

#include "core/platform/user_interface.h"

#include <cstdio>
#include <string>

namespace tn::bench {

class QuietMessages final : public IMessageBox {
public:
    int ShowMessage(const std::string& text, unsigned) override {
        std::fprintf(stderr, "message: %s\n", text.c_str());
        return IDYES;
    }
};

class QuietBeeper final : public IBeeper {
public:
    void Beep(unsigned) override {}
};

class QuietStatus final : public IStatusMessages {
public:
    void ShowStatusMessage(const std::string&, int) override {}
};

struct QuietUi {
    QuietMessages messages;
    QuietBeeper beeper;
    QuietStatus status;
    UserInterface ui{messages, beeper, status};
};

} // namespace tn::bench
