// IFrameServices: what a capability controller, a dialog or a document window may ask of the
// main frame. The frame implements it; nothing outside the frame needs the frame's own class.
#pragma once

#include "core/editor/jump_line.h"
#include "core/resources/command_table.h"

#include <QRect>

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

class QWidget;

namespace tn::ui {

class CAcceleratorTable;
class CTnApp;
class CTnChild;
class IDocumentFactory;
class IDocumentHost;

// Codes of the window-list notification (UM_WINDOWLIST).
enum WindowListCode : int {
    kWindowCreated = 1,
    kWindowDestroyed = 2,
    kWindowActivated = 6,
    kWindowRetitled = 12,
    // A file edit window that loaded its file beside the view has its whole text now.
    kWindowTextLoaded = 13,
};

class IFrameServices {
public:
    IFrameServices() = default;
    IFrameServices(const IFrameServices&) = delete;
    IFrameServices& operator=(const IFrameServices&) = delete;
    virtual ~IFrameServices() = default;

    // The application: its settings, its services (message boxes, modal dialogs, help, the
    // clock), the status bar and the tool bar, the print settings.
    virtual CTnApp& App() const = 0;
    // The main window: the parent of a capability's dialogs and, unless a dialog takes them
    // over (ScopedMessageOwner), the owner of its message boxes.
    virtual QWidget& Window() = 0;

    // Alerts and help.
    // A beep of the type; with visible alerts two flashes of the frame's caption.
    virtual void Alert(unsigned beepType) = 0;
    // Two flashes of a caption: the frame's, or a document window's.
    virtual void FlashCaption(QWidget* window) = 0;
    // The help topic of the program's help file.
    virtual void HelpContext(int topic) = 0;

    // Batches: the wait cursor for the length of a piece of work and, when asked, the document
    // area held back from painting while windows come and go. Batches nest; each BeginBatch
    // is ended by one EndBatch (FrameBatch below does it however the work ends).
    virtual void BeginBatch(bool hideDocuments) = 0;
    virtual void EndBatch() = 0;

    // The document windows.
    // The active document window, or none.
    virtual CTnChild* ActiveChild() const = 0;
    // The live document windows from the top of the window stack down.
    virtual std::vector<CTnChild*> Children() const = 0;
    // Brings a document window to the top and makes it active.
    virtual void ActivateChild(CTnChild& child) = 0;
    // How document windows are made (the file edit windows' factory in the program).
    virtual IDocumentFactory& Documents() = 0;
    // The frame's side for the document windows themselves (ui/document/document_host.h).
    virtual IDocumentHost& DocumentHost() = 0;
    // Opens a file as a document window, with the open options or the defaults of new
    // windows; false when it did not open (reported).
    virtual bool OpenFile(const std::string& path, std::optional<unsigned> options) = 0;
    // Opens the named file at the line and column, or at the address (UM_OPENATLINE).
    virtual void OpenAtLine(const JumpRequest& request) = 0;
    // The document area: the frame's client rectangle below the tool bar, in the frame
    // client's coordinates, and the same rectangle on the screen.
    virtual QRect GetDocumentArea() const = 0;
    virtual QRect GetDocumentAreaOnScreen() const = 0;
    // Asks each document window, from the top down, whether it may save (`promptId` the
    // question, 0 to save without asking); false at the first that refuses.
    virtual bool SaveAll(unsigned promptId) = 0;
    // Asks each document window whether it may go; false at the first that refuses.
    virtual bool QueryCloseAll() = 0;
    // Closes every document window without asking.
    virtual void CloseAll() = 0;
    // Writes the session (the open windows) and the settings, reporting what failed; opens the
    // windows of the stored session again (after a project change).
    virtual void SaveSession() = 0;
    virtual void SaveSettings() = 0;
    virtual void RestoreSession() = 0;
    // Whether the close-down has run: the frame is going and takes no more dialogs.
    virtual bool ClosedDown() const = 0;

    // Commands and menus.
    // A command as from a menu: offered to the active document window first, then routed.
    virtual bool OnCommand(unsigned id) = 0;
    // The same, posted: carried out when control returns to the event loop.
    virtual void PostCommand(unsigned id) = 0;
    // The routed commands' enabling changed (a project command started or ended): the
    // tool bar's buttons take it at once; the menus take it when a pop-up opens.
    virtual void CommandStatesChanged() = 0;
    // Menus and keys again from the shipped tables and the stored key bindings, the menu
    // bars rebuilt first when asked (after a project change).
    virtual void LoadMenusAndKeys(bool reloadMenus) = 0;
    // The accelerator table in force, and a new one (the key bindings' editor).
    virtual const CAcceleratorTable& Accelerators() const = 0;
    virtual void SetAccelerators(CAcceleratorTable table) = 0;
    // The commands the user may bind to keys: the command table's, then the capabilities'
    // own, in the order of the Key Bindings list.
    virtual std::vector<BindableCommand> BindableCommands() const = 0;
    // Puts the key text (beginning with a tab) on the command's items in both menu bars.
    virtual void SetMenuKeyText(unsigned command, const std::string& keyText) = 0;

    // The bars and the project features, after the settings changed them.
    // Makes or destroys the tool bar or the status bar; a bar that cannot be made is
    // reported and its hidden flag stays set.
    virtual void ShowToolBar(bool show) = 0;
    virtual void ShowStatusBar(bool show) = 0;
    // The project features were switched on or off, or the project changed: the Project
    // pop-up and the tool bar's project buttons follow the settings.
    virtual void ProjectFeaturesChanged() = 0;
    // Global Settings changed the settings: every capability takes them again.
    virtual void GlobalSettingsChanged() = 0;
};

// Batches begun on the frame by one piece of work, all ended when it goes, however the work
// ends (an exception, a cancel).
class FrameBatch final {
public:
    explicit FrameBatch(IFrameServices& frame) : frame_(frame) {}
    FrameBatch(IFrameServices& frame, bool hideDocuments) : frame_(frame) { Begin(hideDocuments); }
    ~FrameBatch() {
        while (depth_ > 0)
            End();
    }
    FrameBatch(const FrameBatch&) = delete;
    FrameBatch& operator=(const FrameBatch&) = delete;

    void Begin(bool hideDocuments) {
        frame_.BeginBatch(hideDocuments);
        ++depth_;
    }
    // Ends the latest batch this guard began; nothing when none is open.
    void End() {
        if (depth_ == 0)
            return;
        --depth_;
        frame_.EndBatch();
    }
    bool Open() const { return depth_ > 0; }

private:
    IFrameServices& frame_;
    int depth_ = 0;
};

} // namespace tn::ui
