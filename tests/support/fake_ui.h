// Fakes of the user interface: message boxes answered from a script and recorded.
#pragma once

#include "core/platform/user_interface.h"

#include <deque>
#include <string>
#include <vector>

namespace tn::test {

struct ShownMessage {
    std::string text;
    unsigned style;
};

class FakeMessageBox final : public IMessageBox {
public:
    int ShowMessage(const std::string& text, unsigned style) override;
    // The answers to give, in order; when none is left the answer is IDOK for an OK box,
    // IDYES for a question.
    std::deque<int> answers;
    std::vector<ShownMessage> shown;
};

class FakeBeeper final : public IBeeper {
public:
    void Beep(unsigned type) override { beeps.push_back(type); }
    std::vector<unsigned> beeps;
};

struct StatusMessage {
    std::string text;
    int seconds;
};

class FakeStatus final : public IStatusMessages {
public:
    void ShowStatusMessage(const std::string& text, int seconds) override {
        messages.push_back({text, seconds});
    }
    std::vector<StatusMessage> messages;
};

class FakeClipboard final : public IClipboard {
public:
    bool GetText(std::string& out) override;
    bool SetText(const std::string& value) override;
    bool hasText = false;
    std::string text;
};

// All fakes together, with the UserInterface that refers to them.
struct FakeUi {
    FakeMessageBox messages;
    FakeBeeper beeper;
    FakeStatus status;
    FakeClipboard clipboard;
    UserInterface ui{messages, beeper, status};
};

} // namespace tn::test
