// CTnFrame: the main window. It holds the document windows, the two menu bars and the
// accelerators, routes commands (the active document window first), keeps the menus' states,
// shows menu help, carries the private messages and runs the close-down.
#pragma once

#include "core/settings/app_settings.h"
#include "core/settings/document_windows.h"
#include "ui/document/document_factory.h"
#include "ui/document/document_host.h"
#include "ui/frame/accelerator_table.h"
#include "ui/frame/menu_bar.h"
#include "ui/shell/capability_controller.h"
#include "ui/shell/command_router.h"
#include "ui/shell/frame_services.h"

#include <QMainWindow>
#include <QMdiArea>
#include <QPointer>

#include <memory>
#include <string>
#include <vector>

namespace tn {
struct RecoveryRecord;
}

namespace tn::ui {

class CTnApp;
class CTnChild;
class CaptionFlasher;

class CTnFrame final : public QMainWindow,
                       public IDocumentWindows,
                       public IFrameServices,
                       private IDocumentHost {
    Q_OBJECT
public:
    explicit CTnFrame(CTnApp& app);
    ~CTnFrame() override;

    // The creation: the document area, both menu bars, the tool bar and the status bar as
    // the flags allow, and menu bar 3.
    bool Create(const QString& caption);

    // Commands: offered to the active document window first, then to the router.
    bool OnCommand(unsigned id) override;
    // The command as a posted message: carried out when control returns to the event loop.
    void PostCommand(unsigned id) override;
    // Adds a capability: it registers its commands at once and takes part in the frame's
    // notifications from then on.
    void AddController(std::unique_ptr<ICapabilityController> controller);
    // The capability of that class, or none.
    template <class Controller> Controller* FindController() const {
        for (const auto& controller : controllers_)
            if (auto* found = dynamic_cast<Controller*>(controller.get()))
                return found;
        return nullptr;
    }

    // Private messages.
    void PostSelectMenuBar(unsigned bar) override;               // UM_SELECTMENUBAR, 3 or 4
    void ShowPosition(long long line, unsigned column) override; // UM_SHOWPOSITION
    void WindowListChanged(int code, CTnChild* window) override; // UM_WINDOWLIST
    void OpenAtLine(const JumpRequest& request) override;        // UM_OPENATLINE

    // Frame services.
    CTnApp& App() const override { return app_; }
    QWidget& Window() override { return *this; }
    void BeginBatch(bool hideDocuments) override;
    void Alert(unsigned beepType) override;
    void HelpContext(int topic) override;
    bool QueryCloseAll() override;
    void CloseAll() override;
    bool SaveAll(unsigned promptId) override;
    void SaveSession() override;
    void SaveSettings() override;
    void RestoreSession() override;
    QRect GetDocumentArea() const override;
    QRect GetDocumentAreaOnScreen() const override;
    void LoadMenusAndKeys(bool reloadMenus) override;
    void SetMenuKeyText(unsigned command, const std::string& keyText) override;
    std::vector<BindableCommand> BindableCommands() const override;
    void ShowEditPopup(const QPoint& screenPoint) override;
    // The close-down of File Exit and of closing the window; false when a window refused.
    bool CloseDown();
    bool ClosedDown() const override { return closedDown_; }
    void FlashCaption(QWidget* window) override;

    // The document windows.
    void SetDocumentFactory(IDocumentFactory* factory);
    IDocumentFactory& Documents() override { return *factory_; }
    CTnChild* ActiveChild() const override { return activeChild_; }
    std::vector<CTnChild*> Children() const override;
    void ActivateChild(CTnChild& child) override;
    QMdiArea* MdiArea() const { return mdiArea_; }
    IDocumentHost& DocumentHost() override { return *this; }
    void AddChild(CTnChild& child) override;
    void ChildDestroyed(CTnChild& child) override;
    void SetActiveChild(CTnChild* child) override;
    bool Arranging() const override { return arranging_; }
    // 0 tile across, 1 cascade, 2 maximize the active window, 3 tile down.
    void Arrange(int arrange);
    // A window just made takes the next place of the arrangement in use.
    void PlaceNewWindow(CTnChild& window) override;

    // IDocumentWindows, for the session.
    std::vector<DocumentWindowInfo> DocumentWindows() const override;
    bool OpenFile(const std::string& path, std::optional<unsigned> options) override;
    bool OpenAnotherWindow(const std::string& path) override;
    void BeginBatch() override { BeginBatch(true); }
    void EndBatch() override;
    bool HasActiveWindow() const override { return activeChild_ != nullptr; }
    void MarkActiveLines(const std::vector<std::size_t>& lines) override;
    void ArrangeWindows(int arrange) override { Arrange(arrange); }

    // Menus and keys as they stand.
    unsigned CurrentMenu() const { return currentMenu_; }
    CMenuBar* MenuBarOf(unsigned id) const;
    CMenuBar* CurrentMenuBar() const { return MenuBarOf(currentMenu_); }
    QMenu* EditPopup();
    const CAcceleratorTable& Accelerators() const override { return accelerators_; }
    void SetAccelerators(CAcceleratorTable table) override { accelerators_ = std::move(table); }
    // Runs the enabling of a pop-up of the current menu bar as when it opens.
    void InitMenuPopup(QMenu* popup);
    // The help text of a highlighted item, as on hovering it.
    void MenuSelect(QAction* action);

    void ShowToolBar(bool show) override;
    void ShowStatusBar(bool show) override;
    void ProjectFeaturesChanged() override;
    void GlobalSettingsChanged() override;
    void CommandStatesChanged() override;
    // Places the bars and the document area in the client area.
    void LayOut();
    // The last document window went: the Find dialog closes, and the capabilities are told.
    void DocumentsGone() override;

    // Recovery and the session kept on disk (frame_workspace.cpp): opens this program's
    // recovery session and offers what a program that died left.
    void StartRecovery();

protected:
    void closeEvent(QCloseEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void changeEvent(QEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dropEvent(QDropEvent* event) override;

private:
    void SelectMenuBar(unsigned bar);
    // A key press as the frame's filter sees it; true when it was an accelerator.
    bool TranslateAccelerator(QKeyEvent& event);
    // The bars as the flags say: made and filled, or destroyed (frame_bars.cpp).
    void CreateStatusBar();
    void DestroyStatusBar();
    void CreateToolBar();
    void DestroyToolBar();
    void SetProjectButtons(bool present);
    void EnableProjectButtons();
    bool RoutedEnabled(unsigned command) const;
    void EnableDocumentButtons(bool enable);
    void RegisterFrameCommands();
    void AddCapabilities(); // frame_capabilities.cpp
    void RegisterFileCommands();
    void RegisterWindowCommands();
    void RegisterHelpCommands();
    void ContextHelp();
    void NewDocument();
    void OpenRecentFile(unsigned id);
    void About();
    void InstallMenuBar(unsigned id);
    void ConnectPopups(CMenuBar& bar);
    void UpdateProjectPopup();
    void RebuildRecentFiles(QMenu* popup);
    void EnableRoutedItems(QMenu* popup);
    void UpdateWindowList(QMenu* popup);
    bool AcceleratorEnabled(unsigned command);
    void SubWindowActivated(QMdiSubWindow* window);
    void FocusChanged(QWidget* old, QWidget* now);
    void TileWindows(bool across);
    void CascadeWindows();
    int CascadeStep(const CTnChild& window) const;
    void ShowingInBatch(QObject* watched);
    void ArrangeIcons();
    bool IsLiveChild(const QMdiSubWindow* window) const;
    FrameState CurrentFrameState() const;
    void OfferRecovery();
    void OpenRecovered(const RecoveryRecord& record);
    void ScheduleSessionWrite();
    void WriteSessionNow();

    CTnApp& app_;
    QWidget* client_ = nullptr;
    QMdiArea* mdiArea_ = nullptr;
    std::unique_ptr<CMenuBar> noDocMenu_;
    std::unique_ptr<CMenuBar> docMenu_;
    std::unique_ptr<CMenuBar> editPopup_;
    unsigned currentMenu_ = 3;
    CAcceleratorTable accelerators_;
    CTnChild* activeChild_ = nullptr;
    std::vector<CTnChild*> children_;     // live document windows in the order they were made
    IDocumentFactory* factory_ = nullptr; // set before any window opens
    std::unique_ptr<CaptionFlasher> flasher_;
    std::vector<QAction*> windowListItems_;
    bool arranging_ = false;
    bool closedDown_ = false;
    int batchDepth_ = 0;
    bool sessionWritePending_ = false;
    CCommandRouter router_;
    std::vector<std::unique_ptr<ICapabilityController>> controllers_;
};

} // namespace tn::ui
