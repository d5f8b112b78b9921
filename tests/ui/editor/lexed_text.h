// What the C lexer makes of a text: its styles and fold levels as a control holds them, the
// same text lexed whole at once for comparison, and where two of them part.
#pragma once

#include "ui/editor/slice_lexer.h"

#include "ui_fakes.h"

#include <Qsci/qsciscintillabase.h>

#include <algorithm>
#include <string>
#include <vector>

namespace tn::ui {

struct Lexed {
    std::vector<int> styles;
    std::vector<long> levels;
};

inline Lexed Read(const QsciScintillaBase& edit) {
    using Base = QsciScintillaBase;
    Lexed lexed;
    const long length = edit.SendScintilla(Base::SCI_GETLENGTH);
    for (long at = 0; at < length; ++at)
        lexed.styles.push_back(static_cast<int>(
            edit.SendScintilla(Base::SCI_GETSTYLEAT, static_cast<unsigned long>(at))));
    const long lines = edit.SendScintilla(Base::SCI_GETLINECOUNT);
    for (long line = 0; line < lines; ++line)
        lexed.levels.push_back(
            edit.SendScintilla(Base::SCI_GETFOLDLEVEL, static_cast<unsigned long>(line)));
    return lexed;
}

// The lexer over the whole text in the document itself.
inline Lexed LexedAtOnce(const std::string& text, bool folding) {
    using Base = QsciScintillaBase;
    test::EnsureQApplication();
    Base edit;
    CSliceLexer::UseCppLexer(edit, folding);
    edit.SendScintilla(Base::SCI_SETCODEPAGE, static_cast<unsigned long>(Base::SC_CP_UTF8));
    edit.SendScintilla(Base::SCI_APPENDTEXT, static_cast<unsigned long>(text.size()), text.data());
    edit.SendScintilla(Base::SCI_COLOURISE, 0UL, -1L);
    return Read(edit);
}

// The first offset (or line) where the two differ, -1 when none does.
template <typename T> long FirstDifference(const std::vector<T>& a, const std::vector<T>& b) {
    for (std::size_t at = 0; at < std::min(a.size(), b.size()); ++at)
        if (a[at] != b[at])
            return static_cast<long>(at);
    return a.size() == b.size() ? -1 : static_cast<long>(std::min(a.size(), b.size()));
}

} // namespace tn::ui
