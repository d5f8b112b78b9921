// A fixture that starts the whole application offscreen with fake services and a settings
// file in a temporary directory, and drives it by commands and keys.
#pragma once

#include "core/files/regional_settings.h"
#include "support/fake_ui.h"
#include "support/temp_dir.h"
#include "ui/app/tn_app.h"
#include "ui/document/tn_child.h"
#include "ui/files/files_controller.h"
#include "ui/frame/tn_frame.h"
#include "ui/project/project_controller.h"
#include "ui/search/search_controller.h"
#include "ui/settings/settings_controller.h"
#include "ui/tools/tools_controller.h"
#include "ui_fakes.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace tn::test {

// Plain document windows with an empty body, titled File1, File2, ...: the frame's own
// behaviour without the editor. Opening a file only gives the alert.
class PlainDocumentFactory final : public ui::IDocumentFactory {
public:
    ui::CTnChild* NewDocument(ui::IFrameServices& frame, unsigned options) override;
    bool OpenFile(ui::IFrameServices& frame, const std::string& path,
                  std::optional<unsigned> options) override;

private:
    int untitledCount_ = 0;
};

class AppTest : public ::testing::Test {
protected:
    AppTest();
    ~AppTest() override;

    // Starts the application with `-i` and the settings file, then `arguments`.
    bool Start(std::vector<std::string> arguments = {});
    // Ends the running application as the program does after its event loop.
    void Stop();
    // Carries out what was posted, and deletes what was left for deletion.
    void Pump();

    ui::CTnApp& App() { return *app_; }
    ui::CTnFrame& Frame() { return *app_->Frame(); }
    // The frame's capabilities.
    ui::CSearchController& Searching() { return Capability<ui::CSearchController>(); }
    ui::CProjectController& Projects() { return Capability<ui::CProjectController>(); }
    template <class Controller> Controller& Capability() {
        Controller* controller = Frame().FindController<Controller>();
        EXPECT_NE(controller, nullptr);
        return *controller;
    }
    // Sends a key press and release to the widget with the focus in the frame.
    void Key(int key, Qt::KeyboardModifiers modifiers = Qt::NoModifier);
    // A new plain document window through File New, with the posted work done.
    ui::CTnChild* NewWindow();
    // The labels of the current menu bar's pop-up titles.
    std::vector<std::string> PopupTitles();
    // The pop-up of the current menu bar with that title (without "&"), or nullptr.
    QMenu* Popup(const std::string& title);
    std::string Ini() const { return ReadFileBytes(ini); }

    QtApp qt;
    TempDir dir;
    FakeMessageBox messages;
    FakeBeeper beeper;
    FakeClock clock;
    FakeLockKeys locks;
    CFixedRegionalSettings regional;
    ScriptedDialogs dialogs;
    FakeHelp help;
    bool programHelp = false; // the program's own help window instead of the fake
    ui::IDocumentFactory* documents = nullptr; // plain windows unless a test sets one
    PlainDocumentFactory plainDocuments;
    std::string ini;
    std::string programPath;
    std::string recoveryRoot; // none: the program keeps no copies of unsaved documents
    bool languageServer = false; // whether clangd may run: only the tests of it turn it on
    std::unique_ptr<ui::CTnApp> app_;

private:
    std::string savedDirectory_;
};

// A document window whose answers to the close questions tests choose.
class ScriptedChild final : public ui::CTnChild {
public:
    ScriptedChild(ui::IFrameServices& frame, unsigned options) : CTnChild(frame, options) {}
    bool QueryEndSession() override {
        ++queries;
        return mayClose;
    }
    bool QuerySave(unsigned) override {
        ++saves;
        return maySave;
    }
    bool mayClose = true;
    bool maySave = true;
    int queries = 0;
    int saves = 0;
};

// Makes ScriptedChild windows for File New, and opens "files" as file document windows.
class ScriptedFactory final : public ui::IDocumentFactory {
public:
    ui::CTnChild* NewDocument(ui::IFrameServices& frame, unsigned options) override;
    bool OpenFile(ui::IFrameServices& frame, const std::string& path,
                  std::optional<unsigned> options) override;
    std::vector<std::string> opened; // "path,options" of every OpenFile
};

} // namespace tn::test
