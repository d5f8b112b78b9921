// Fakes of the user interface.
#include "support/fake_ui.h"

namespace tn::test {

int FakeMessageBox::ShowMessage(const std::string& text, unsigned style) {
    shown.push_back({text, style});
    if (!answers.empty()) {
        int answer = answers.front();
        answers.pop_front();
        return answer;
    }
    unsigned buttons = style & MB_BUTTONMASK;
    return buttons == MB_YESNO || buttons == MB_YESNOCANCEL ? IDYES : IDOK;
}

bool FakeClipboard::GetText(std::string& out) {
    if (!hasText)
        return false;
    out = text;
    return true;
}

bool FakeClipboard::SetText(const std::string& value) {
    text = value;
    hasText = true;
    return true;
}

} // namespace tn::test
