// The running program of the file edit window tests.
#include "file_edit_fixture.h"

#include "ui/editor/tn_file_dialog.h"
#include "ui/frame/menu_bar.h"

#include <QApplication>
#include <QCheckBox>
#include <QKeyEvent>
#include <QTest>

namespace tn::test {

ScriptedDialogs::Answer ChooseFile(const std::string& path, int format, bool readOnly,
                                   bool hexView) {
    return [=](QDialog& dialog) {
        auto* files = dynamic_cast<ui::CTnFileDialog*>(&dialog);
        if (!files)
            return static_cast<int>(QDialog::Rejected);
        // A test never waits on the dialog's own overwrite question.
        files->setOption(QFileDialog::DontConfirmOverwrite);
        if (format >= 0)
            files->SetFormat(format);
        files->ReadOnlyBox()->setChecked(readOnly);
        files->HexViewBox()->setChecked(hexView);
        files->selectFile(QString::fromStdString(path));
        files->accept();
        return files->result();
    };
}

QAction* MenuItem(ui::CTnFrame& frame, unsigned command) {
    ui::CMenuBar* bar = frame.CurrentMenuBar();
    const int index = bar->PopupOfItem(command);
    if (index < 0)
        return nullptr;
    frame.InitMenuPopup(bar->Popup(index));
    return ui::FindMenuItem(bar->Popup(index), command);
}

ScriptedDialogs::Answer Cancel() {
    return [](QDialog&) { return static_cast<int>(QDialog::Rejected); };
}

void FileEditTest::Start(const std::vector<std::string>& arguments) {
    ASSERT_TRUE(AppTest::Start(arguments));
    ASSERT_NE(app_->Frame(), nullptr);
}

bool FileEditTest::Exit() {
    const bool closed = Frame().CloseDown();
    Pump();
    if (closed)
        Stop();
    return closed;
}

ui::CTnFileEdit* FileEditTest::Active() {
    return dynamic_cast<ui::CTnFileEdit*>(Frame().ActiveChild());
}

std::vector<ui::CTnFileEdit*> FileEditTest::Windows() {
    std::vector<ui::CTnFileEdit*> windows;
    for (ui::CTnChild* child : Frame().Children())
        if (auto* edit = dynamic_cast<ui::CTnFileEdit*>(child))
            windows.push_back(edit);
    return windows;
}

std::vector<std::string> FileEditTest::Titles() {
    std::vector<std::string> titles;
    for (ui::CTnFileEdit* window : Windows())
        titles.push_back(window->GetDocumentName());
    return titles;
}

void FileEditTest::Type(const std::string& text) {
    QWidget* target = Active() ? static_cast<QWidget*>(&Active()->Edit()) : &Frame();
    for (QChar c : QString::fromUtf8(text.c_str())) {
        if (c == '\n') {
            QTest::keyClick(target, Qt::Key_Return);
            continue;
        }
        QKeyEvent press(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, QString(c));
        QApplication::sendEvent(target, &press);
        QKeyEvent release(QEvent::KeyRelease, Qt::Key_unknown, Qt::NoModifier, QString(c));
        QApplication::sendEvent(target, &release);
    }
    Pump();
}

std::string FileEditTest::PaneText(int ui::CTnApp::*pane) {
    return App().statusBar.PaneText(App().*pane);
}

std::string FileEditTest::StatusMessage() {
    return App().statusBar.ShowingMessage() ? App().statusBar.Message() : std::string();
}

void FileEditTest::RightClickLine(ui::CTnFileEdit& window, std::size_t line) {
    ui::CTnEdit& edit = window.Edit();
    const auto position = static_cast<unsigned long>(edit.LineIndex(line) + 2);
    const QPoint point(static_cast<int>(edit.SendScintilla(
                           QsciScintillaBase::SCI_POINTXFROMPOSITION, 0UL, position)),
                       static_cast<int>(edit.SendScintilla(
                           QsciScintillaBase::SCI_POINTYFROMPOSITION, 0UL, position)) +
                           edit.LineHeight() / 2);
    QTest::mouseClick(edit.viewport(), Qt::RightButton, Qt::NoModifier, point);
    Pump();
}

void FileEditTest::ChooseMenuItem(unsigned command) {
    QAction* item = MenuItem(Frame(), command);
    ASSERT_NE(item, nullptr) << command;
    ASSERT_TRUE(item->isEnabled()) << command;
    item->trigger();
    Pump();
}

} // namespace tn::test
