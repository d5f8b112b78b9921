// CTnChild: the base of every document window in the frame.
#pragma once

#include <QFont>
#include <QMdiSubWindow>
#include <QMenu>

#include <optional>
#include <cstddef>
#include <string>
#include <vector>

namespace tn {
struct FindState;
struct RecoveryRecord;
} // namespace tn

namespace tn::ui {

class IDocumentHost;
class IFrameServices;

class CTnChild : public QMdiSubWindow {
    Q_OBJECT
public:
    // The window's flags come from the open options (the low six bits) and are marked
    // untitled; its font is a copy of the global screen font and its directory the current one.
    CTnChild(IFrameServices& frame, unsigned options);
    ~CTnChild() override;
    CTnChild(const CTnChild&) = delete;
    CTnChild& operator=(const CTnChild&) = delete;

    // Makes the window an MDI child of the frame with `body` (may be none) as its contents,
    // maximized while the frame's windows are arranged maximized, and registers it.
    void CreateWindow(QWidget* body = nullptr);
    // Takes the window off the frame's lists at once; the object goes when control returns
    // to the event loop.
    void DestroyWindow();
    bool IsDestroyed() const { return destroyed_; }

    // The operations through which the frame and the search commands use a document window
    // without knowing its kind; the base has nothing to save, search or select.
    virtual bool QuerySave(unsigned promptId);
    // Greys the document commands the window does not support; `index` counts the pop-ups of
    // menu bar 4.
    virtual void InitMenuPopup(QMenu* menu, int index);
    virtual void InitEditMenu(QMenu* menu, bool isPopup);
    virtual bool TakeSelectionAsPattern(FindState& state);
    virtual bool FindPattern(FindState& state, bool interactive, long long start, long long range);
    virtual void ReplaceSelection(FindState& state);
    virtual int ReplaceAll(FindState& state);
    virtual std::optional<std::string> BuildReplacement(FindState& state);
    // 0 no selection, 1 a selection within one line, 2 a selection containing a line break.
    virtual int GetSelectionKind() const;

    // A command offered to the window before the frame; true when handled.
    virtual bool OnCommand(unsigned id);
    // Whether the window may go when the program ends (WM_QUERYENDSESSION).
    virtual bool QueryEndSession();
    // Whether the window may close on the user's request (WM_CLOSE).
    virtual bool QueryClose();
    // UM_APPLYFONT: take the global screen font first when asked, then apply the font and tabs.
    virtual void ApplyFont(bool takeGlobalFont);
    // Takes the global colouring and line-number switches; nothing by default.
    virtual void ApplyDisplayOptions() {}
    // On activation: deals with the window's file having been changed or deleted by another
    // program; nothing by default.
    virtual void CheckFileOnDisk() {}
    // Takes the text of a recovered copy in place of its own, as a change; false (the
    // default) when the window holds no text.
    virtual bool TakeRecoveredText(const RecoveryRecord& record);
    // UM_APPLYTABS: apply the global tab width.
    virtual void ApplyTabs();
    // A key before the frame's accelerators; true when the window used it.
    virtual bool PreTranslateKey(QKeyEvent& event);
    // Shows or hides the window's scroll bars as its flags say.
    virtual void UpdateScrollBars();
    // Puts the caret on a 1-based line and column, or on an address in a hexadecimal view.
    virtual void JumpTo(long long lineOrAddress, long column, bool hexadecimal);
    // Opens another window on the window's text (Window New Window), at once or as soon as
    // the text is all there; false (the default) for a window without a text to show twice.
    virtual bool OpenAnotherWindow() { return false; }
    // The marked lines (from 0) that the session keeps with the document; none by default.
    virtual std::vector<std::size_t> GetBookmarks() const { return {}; }
    virtual void SetBookmarks(const std::vector<std::size_t>& lines) { (void)lines; }

    // A beep of the type, and with visible alerts two flashes of this window's caption (of the
    // frame's when this window is maximized).
    void Alert(unsigned beepType);
    void SetTitle(const std::string& text);
    // The text of string `stringId` (at most 255 characters) formatted with the arguments into
    // at most 255 characters, as the title.
    void SetTitleFormat(unsigned stringId, ...);
    // The name kept by SetDocumentName, whatever the title shows; without one, the window
    // text.
    virtual std::string GetDocumentName() const;
    // Which of the windows on one document this is, shown after the name as ":n" (0: the
    // only one, no number). The name and the document's identity stay as they are.
    void SetWindowNumber(int number);
    int WindowNumber() const { return windowNumber_; }
    // The document name with the window's number, as lists of the windows show it.
    std::string GetWindowTitle() const;
    // Makes the window's directory current when it is not, and then has the recent files
    // shown relative to it.
    void SyncDirectory();

    // Activation as the frame reports it: this window is `activated` or `deactivated`.
    void OnMdiActivate(bool active, CTnChild* activated, CTnChild* deactivated);
    // The focus came into the window.
    void OnSetFocus();
    // Sets the status bar's panes from the window's state.
    virtual void ShowStatus();

    IFrameServices& Frame() const { return frame_; }
    IDocumentHost& Host() const { return host_; }
    // The least size that still shows the title bar and a few lines of the window's font.
    QSize MinimumUsefulSize() const;

    QFont windowFont;      // the window's own font
    std::string directory; // the directory the window belongs to
    unsigned flags;        // the window flags word

protected:
    void closeEvent(QCloseEvent* event) override;
    void changeEvent(QEvent* event) override;
    void ChooseFont();
    // The window is being destroyed (DestroyWindow): it is off the frame's lists, and the
    // object goes when control returns to the event loop.
    virtual void Destroying() {}
    // Keeps `name` as the window's name, apart from its title, and shows it as the title.
    // While the window is minimised the title shows the name's last "/" as a blank, so that
    // the icon title can break between directory and file name; as the name is kept apart,
    // blanks of the name's own are never taken for it.
    void SetDocumentName(const std::string& name);

private:
    void WindowStateChanged(Qt::WindowStates oldState, Qt::WindowStates newState);
    void UpdateIconTitle();

    IFrameServices& frame_;
    IDocumentHost& host_;
    bool created_ = false;
    bool destroyed_ = false;
    std::optional<std::string> documentName_;
    int windowNumber_ = 0;
};

} // namespace tn::ui
