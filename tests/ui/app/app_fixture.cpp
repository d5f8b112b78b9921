// The application fixture.
#include "app_fixture.h"

#include "core/files/file_utils.h"
#include "core/resources/command_ids.h"

#include <QApplication>
#include <QMenuBar>
#include <QTest>

namespace tn::test {

AppTest::AppTest() : regional{{"sTime", ":"}, {"iTime", "1"}} {
    ini = dir / "tarnel.ini";
    programPath = dir / "bin/tarnel";
    savedDirectory_ = GetCurrentDir();
    ChangeDir(dir.path().string());
    clock.Set(13, 5, 0);
}

AppTest::~AppTest() {
    Stop();
    ChangeDir(savedDirectory_);
}

bool AppTest::Start(std::vector<std::string> arguments) {
    ui::IDocumentFactory* factory = documents ? documents : &plainDocuments;
    ui::AppServices services{messages, beeper, clock,   locks,       regional,
                             dialogs,  programHelp ? nullptr : &help,
                             factory,  programPath, dir / "user.ini"};
    services.languageServer = languageServer;
    app_ = std::make_unique<ui::CTnApp>(services);
    app_->SetRecoveryRoot(recoveryRoot);
    arguments.insert(arguments.begin(), {"-i", ini});
    bool started = app_->InitInstance(arguments);
    Pump();
    return started;
}

void AppTest::Stop() {
    if (!app_)
        return;
    app_->ExitInstance();
    app_.reset();
    Pump();
}

void AppTest::Pump() {
    for (int i = 0; i < 3; ++i) {
        QCoreApplication::sendPostedEvents();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QCoreApplication::processEvents();
    }
}

void AppTest::Key(int key, Qt::KeyboardModifiers modifiers) {
    QWidget* target = QApplication::focusWidget();
    if (!target || target->window() != &Frame())
        target = &Frame();
    QTest::keyClick(target, static_cast<Qt::Key>(key), modifiers);
    Pump();
}

ui::CTnChild* AppTest::NewWindow() {
    Frame().OnCommand(kCmdNew);
    Pump();
    return Frame().ActiveChild();
}

std::vector<std::string> AppTest::PopupTitles() {
    std::vector<std::string> titles;
    for (QAction* action : Frame().menuBar()->actions())
        titles.push_back(action->text().toStdString());
    return titles;
}

QMenu* AppTest::Popup(const std::string& title) {
    for (QAction* action : Frame().menuBar()->actions())
        if (action->menu() && action->text().remove('&').toStdString() == title)
            return action->menu();
    return nullptr;
}

ui::CTnChild* PlainDocumentFactory::NewDocument(ui::IFrameServices& frame, unsigned options) {
    auto* child = new ui::CTnChild(frame, options);
    child->CreateWindow();
    child->SetTitle("File" + std::to_string(++untitledCount_));
    return child;
}

bool PlainDocumentFactory::OpenFile(ui::IFrameServices& frame, const std::string&,
                                    std::optional<unsigned>) {
    frame.Alert(MB_ICONEXCLAMATION);
    return false;
}

ui::CTnChild* ScriptedFactory::NewDocument(ui::IFrameServices& frame, unsigned options) {
    auto* child = new ScriptedChild(frame, options);
    child->CreateWindow();
    child->SetTitle("Scripted" + std::to_string(frame.Children().size()));
    return child;
}

bool ScriptedFactory::OpenFile(ui::IFrameServices& frame, const std::string& path,
                               std::optional<unsigned> options) {
    opened.push_back(path + "," + (options ? std::to_string(*options) : std::string("default")));
    auto* child = new ScriptedChild(frame, options.value_or(0));
    child->flags = (child->flags & ~0x080u) | 0x040u;
    child->CreateWindow();
    child->SetTitle(path);
    return true;
}

} // namespace tn::test
