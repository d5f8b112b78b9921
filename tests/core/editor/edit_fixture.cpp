// An edit control over an in-memory buffer with a fake owner.
#include "edit_fixture.h"

namespace tn::test {

MarkedText ParseMarked(const std::string& marked) {
    MarkedText result;
    bool sawStart = false;
    for (char c : marked) {
        if (c == '|') {
            result.start = result.end = result.text.size();
        } else if (c == '<') {
            result.start = result.text.size();
            sawStart = true;
        } else if (c == '>' && sawStart) {
            result.end = result.text.size();
        } else {
            result.text += c;
        }
    }
    return result;
}

std::string Marked(const ITextBuffer& buffer) {
    TextPos start, end;
    buffer.GetSel(start, end);
    std::string text(buffer.GetText());
    if (start == end)
        return text.insert(start, "|");
    text.insert(end, ">");
    return text.insert(start, "<");
}

Editor::Editor(const std::string& marked, unsigned flags) {
    MarkedText parsed = ParseMarked(marked);
    buffer.SetText(parsed.text);
    buffer.SetSel(parsed.start, parsed.end);
    owner.flags = flags;
}

void Editor::Type(const std::string& typed) {
    if (edit.OnChar(typed, settings) != EditInput::passToControl || buffer.IsReadOnly())
        return;
    if (typed == "\r")
        buffer.ReplaceSel("\r\n");
    else if (static_cast<unsigned char>(typed[0]) >= 32)
        buffer.ReplaceSel(typed);
}

} // namespace tn::test
