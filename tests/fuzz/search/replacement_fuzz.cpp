// The replacement template and Replace All on random templates, patterns and texts: the
// template never reads outside the text, and Replace All always ends.
#include "core/editor/memory_text_buffer.h"
#include "core/search/find_replace.h"

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <string>

namespace {

class Owner final : public tn::IEditOwner {
public:
    void Alert(unsigned) override {}
    void PostCaretMoved() override {}
    unsigned GetFlags() const override { return 0; }
    bool IsMinimized() const override { return false; }
    void SetWaitCursor(bool) override {}
};

class Silent final : public tn::IMessageBox, public tn::IBeeper, public tn::IStatusMessages {
public:
    int ShowMessage(const std::string&, unsigned) override { return tn::IDOK; }
    void Beep(unsigned) override {}
    void ShowStatusMessage(const std::string&, int) override {}
};

class Clipboard final : public tn::IClipboard {
public:
    bool GetText(std::string& text) override {
        text = "clip\r\n";
        return true;
    }
    bool SetText(const std::string&) override { return true; }
};

} // namespace

// Byte 0: the template's length (up to 31); byte 1: the pattern's length (up to 15); byte 2:
// options and where the selection lies; then template, pattern and text (at most 512 bytes),
// with fewer backtracks allowed per attempt than by default.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size < 3)
        return 0;
    const char* bytes = reinterpret_cast<const char*>(data + 3);
    std::size_t rest = size - 3;
    std::size_t templLength = std::min<std::size_t>(data[0] % 32, rest);
    std::size_t patternLength = std::min<std::size_t>(data[1] % 16, rest - templLength);
    std::size_t textLength = std::min<std::size_t>(rest - templLength - patternLength, 512);
    tn::FindState state;
    state.replaceText.assign(bytes, templLength);
    state.findText.assign(bytes + templLength, patternLength);
    std::string text(bytes + templLength + patternLength, textLength);
    state.matchCase = (data[2] & 1) == 0;
    state.wholeWord = (data[2] & 2) != 0;
    state.scopeSelected = (data[2] & 4) != 0;
    state.pattern.maxBacktracks = 4096;

    tn::CMemoryTextBuffer buffer(text);
    std::size_t from = text.empty() ? 0 : (data[2] >> 3) % (text.size() + 1);
    buffer.SetSel(from, text.size());
    Owner owner;
    tn::CTnEdit edit(buffer, owner);
    Silent silent;
    tn::UserInterface ui{silent, silent, silent};
    Clipboard clipboard;
    tn::FindContext context{edit, ui, clipboard};

    // Stale spans pointing anywhere must not make the template read outside the text.
    state.spans.start.fill(static_cast<std::int64_t>(data[2]) - 8);
    state.spans.end.fill(static_cast<std::int64_t>(textLength) + data[1] - 8);
    if (!tn::BuildReplacement(context, state))
        std::abort();
    tn::ReplaceAll(context, state);
    return 0;
}
