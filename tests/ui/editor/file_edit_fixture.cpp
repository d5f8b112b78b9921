// The running program of the file edit window tests.
#include "file_edit_fixture.h"

#include "core/files/file_utils.h"
#include "ui/editor/tn_file_dialog.h"
#include "ui/frame/menu_bar.h"

#include <QApplication>
#include <QCheckBox>
#include <QKeyEvent>
#include <QTest>

namespace tn::test {

int EditDialogs::Run(QDialog& dialog) {
    titles.push_back(dialog.windowTitle().toStdString());
    if (answers.empty())
        return QDialog::Rejected;
    Answer answer = std::move(answers.front());
    answers.pop_front();
    return answer(dialog);
}

EditDialogs::Answer ChooseFile(const std::string& path, int format, bool readOnly, bool hexView) {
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

EditDialogs::Answer Cancel() {
    return [](QDialog&) { return static_cast<int>(QDialog::Rejected); };
}

FileEditTest::FileEditTest() : ini_(dir / "tarnel.ini"), startDirectory_(GetCurrentDir()) {
    ChangeDir(dir.path().string());
}

FileEditTest::~FileEditTest() {
    Stop();
    ChangeDir(startDirectory_);
}

void FileEditTest::Start(const std::vector<std::string>& arguments) {
    ui::AppServices services{.messages = messages,
                             .beeper = beeper,
                             .clock = clock,
                             .locks = locks,
                             .regional = regional,
                             .dialogs = dialogs,
                             .help = &help,
                             .documents = &factory,
                             .programPath = dir / "tarnel",
                             .userSettingsFile = ini_};
    app_ = std::make_unique<ui::CTnApp>(services);
    std::vector<std::string> all = {"-i", ini_};
    all.insert(all.end(), arguments.begin(), arguments.end());
    ASSERT_TRUE(app_->InitInstance(all));
    ASSERT_NE(app_->Frame(), nullptr);
    Settle();
}

bool FileEditTest::Exit() {
    const bool closed = Frame().CloseDown();
    Settle();
    if (closed)
        Stop();
    return closed;
}

void FileEditTest::Stop() {
    if (!app_)
        return;
    app_->ExitInstance();
    app_.reset();
    Settle();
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
    Settle();
}

void FileEditTest::Key(Qt::Key key, Qt::KeyboardModifiers modifiers) {
    QWidget* target = Active() ? static_cast<QWidget*>(&Active()->Edit()) : &Frame();
    QTest::keyClick(target, key, modifiers);
    Settle();
}

void FileEditTest::Settle() {
    for (int i = 0; i < 3; ++i)
        QApplication::processEvents();
}

std::string FileEditTest::PaneText(int ui::CTnApp::*pane) {
    return App().statusBar.PaneText(App().*pane);
}

std::string FileEditTest::StatusMessage() {
    return App().statusBar.ShowingMessage() ? App().statusBar.Message() : std::string();
}

} // namespace tn::test
