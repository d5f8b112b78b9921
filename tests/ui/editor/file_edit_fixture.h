// A running program for the file edit window tests: the application with fakes, a frame with
// file edit windows, settings in a temporary folder, dialogs answered from a script.
#pragma once

#include "core/files/regional_settings.h"
#include "core/help/help_service.h"
#include "support/fake_ui.h"
#include "support/temp_dir.h"
#include "ui/app/app_services.h"
#include "ui/app/tn_app.h"
#include "ui/editor/file_edit_factory.h"
#include "ui/editor/tn_file_edit.h"
#include "ui/frame/tn_frame.h"
#include "ui_fakes.h"

#include <QAction>
#include <QDialog>

#include <gtest/gtest.h>

#include <deque>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace tn::test {

// Modal dialogs answered in order by the script; without an answer a dialog is cancelled.
class EditDialogs final : public ui::IDialogRunner {
public:
    using Answer = std::function<int(QDialog&)>;
    int Run(QDialog& dialog) override;

    std::deque<Answer> answers;
    std::vector<std::string> titles; // of every dialog run
};

// The item of `command` in the current menu bar of `frame`, with the enabling of its pop-up
// done as when it opens; none when the bar has no such item.
QAction* MenuItem(ui::CTnFrame& frame, unsigned command);

// A file dialog answered with `path`; for a Save As dialog with a format when one is given.
EditDialogs::Answer ChooseFile(const std::string& path, int format = -1, bool readOnly = false,
                               bool hexView = false);
EditDialogs::Answer Cancel();

class EditHelp final : public IHelpService {
public:
    bool HelpContext(const std::string&, int topic) override {
        calls.push_back("context " + std::to_string(topic));
        return true;
    }
    bool HelpPartialKey(const std::string& file, const std::string& key) override {
        calls.push_back("key " + file + " " + key);
        return true;
    }
    bool HelpIndex(const std::string&) override {
        calls.push_back("index");
        return true;
    }
    void HelpQuit() override {}
    std::vector<std::string> calls;
};

class FileEditTest : public ::testing::Test, public QtApp {
protected:
    FileEditTest();
    ~FileEditTest() override;

    // Starts the program with the temporary settings file and these arguments after it.
    void Start(const std::vector<std::string>& arguments = {});
    // Ends it as File Exit does (the session and settings are written); false when a window
    // refused.
    bool Exit();
    // Deletes the program without the close-down.
    void Stop();

    ui::CTnApp& App() { return *app_; }
    ui::CTnFrame& Frame() { return *app_->Frame(); }
    // The active file edit window, or none.
    ui::CTnFileEdit* Active();
    std::vector<ui::CTnFileEdit*> Windows();
    std::vector<std::string> Titles();
    bool Command(unsigned id) { return Frame().OnCommand(id); }
    // Types into the focus widget of the active window, character by character.
    void Type(const std::string& text);
    void Key(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier);
    // Runs posted calls.
    static void Settle();
    std::string PaneText(int ui::CTnApp::*pane);
    std::string StatusMessage();
    // The settings file as it is on disk.
    std::string IniText() const { return ReadFileBytes(ini_); }
    const std::string& IniPath() const { return ini_; }

    TempDir dir;
    FakeMessageBox messages;
    FakeBeeper beeper;
    FakeClock clock;
    FakeLockKeys locks;
    CFixedRegionalSettings regional;
    EditDialogs dialogs;
    EditHelp help;
    ui::CFileEditFactory factory;

private:
    std::string ini_;
    std::string startDirectory_;
    std::unique_ptr<ui::CTnApp> app_;
};

} // namespace tn::test
