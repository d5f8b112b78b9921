// The running program of the search window tests: file edit windows opened on small files,
// the edit control's text and selection, and the Find/Replace dialog's controls.
#pragma once

#include "file_edit_fixture.h"
#include "ui/search/find_replace_dialog.h"

#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include <string>
#include <utility>

namespace tn::test {

inline std::pair<TextPos, TextPos> Sel(TextPos start, TextPos end) {
    return {start, end};
}

class SearchTest : public FileEditTest {
protected:
    void SetUp() override { Start(); }

    // A file of `text` in the temporary directory, opened in a window of its own.
    ui::CTnFileEdit* Open(const std::string& name, const std::string& text,
                          std::optional<unsigned> options = std::nullopt) {
        const std::string path = dir.Write(name, text);
        EXPECT_TRUE(Frame().OpenFile(path, options));
        Pump();
        return Active();
    }
    std::string Text() { return std::string(Active()->Edit().GetText()); }
    std::pair<TextPos, TextPos> Selection() {
        TextPos start = 0, end = 0;
        Active()->Edit().GetSel(start, end);
        return {start, end};
    }
    void Select(TextPos start, TextPos end) {
        Active()->Edit().Extensions().SetSelection(start, end);
    }
    ui::CTnFindReplaceDialog* Dialog() { return Searching().FindDialog(); }
    void Click(QPushButton* button) {
        ASSERT_NE(button, nullptr);
        QTest::mouseClick(button, Qt::LeftButton);
        Pump();
    }
    void SetField(QLineEdit* field, const std::string& text) {
        field->selectAll();
        QTest::keyClicks(field, QString::fromStdString(text));
        if (text.empty())
            QTest::keyClick(field, Qt::Key_Delete);
        Pump();
    }
    std::vector<std::string> MessageTexts() {
        std::vector<std::string> texts;
        for (const ShownMessage& shown : messages.shown)
            texts.push_back(shown.text);
        return texts;
    }
};

} // namespace tn::test
