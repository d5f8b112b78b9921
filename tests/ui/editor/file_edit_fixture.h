// A running program for the file edit window tests: the application fixture with file edit
// windows for File New and Open, and the file dialogs answered from the script.
#pragma once

#include "app_fixture.h"
#include "ui/editor/file_edit_factory.h"
#include "ui/editor/tn_file_edit.h"

#include <QAction>

#include <string>
#include <vector>

namespace tn::test {

using ui::CTnApp;

// Ids of the commands the tests send.
inline constexpr unsigned kNew = 1001, kSave = 1004, kSaveAs = 1005;

// The item of `command` in the current menu bar of `frame`, with the enabling of its pop-up
// done as when it opens; none when the bar has no such item.
QAction* MenuItem(ui::CTnFrame& frame, unsigned command);

// A file dialog answered with `path`; for a Save As dialog with a format when one is given.
ScriptedDialogs::Answer ChooseFile(const std::string& path, int format = -1, bool readOnly = false,
                                   bool hexView = false);
ScriptedDialogs::Answer Cancel();

class FileEditTest : public AppTest {
protected:
    FileEditTest() { documents = &factory; }
    // The program ends while the factory its windows use is still there.
    ~FileEditTest() override { Stop(); }

    // Starts the program with the settings file and these arguments after it; the test stops
    // when it does not start.
    void Start(const std::vector<std::string>& arguments = {});
    // Ends it as File Exit does (the session and settings are written); false when a window
    // refused.
    bool Exit();

    // The active file edit window, or none.
    ui::CTnFileEdit* Active();
    std::vector<ui::CTnFileEdit*> Windows();
    std::vector<std::string> Titles();
    bool Command(unsigned id) { return Frame().OnCommand(id); }
    // Types into the edit control of the active window (the frame without one), character by
    // character.
    void Type(const std::string& text);
    std::string PaneText(int ui::CTnApp::*pane);
    // A right click on the middle of line `line` (from 0) of the window's text, with the
    // posted work done.
    void RightClickLine(ui::CTnFileEdit& window, std::size_t line);
    // Chooses the item of `command` in the current menu bar, which must be enabled, as a user
    // would, with the posted work done.
    void ChooseMenuItem(unsigned command);
    std::string StatusMessage();

    ui::CFileEditFactory factory;
};

} // namespace tn::test
