// IDocumentHost: the frame's side for the document windows themselves: their place in the
// document area and the window list, their activation, and what they show in the frame.
// Capabilities never need it; they use IFrameServices.
#pragma once

class QPoint;

namespace tn::ui {

class CTnChild;

class IDocumentHost {
public:
    IDocumentHost() = default;
    IDocumentHost(const IDocumentHost&) = delete;
    IDocumentHost& operator=(const IDocumentHost&) = delete;
    virtual ~IDocumentHost() = default;

    // The window goes into the document area and the window list (UM_WINDOWLIST code 1).
    virtual void AddChild(CTnChild& child) = 0;
    // The window is going: off the lists, and the next one activated when it was active.
    virtual void ChildDestroyed(CTnChild& child) = 0;
    // The activation of the document windows as they report it.
    virtual void SetActiveChild(CTnChild* child) = 0;
    // UM_WINDOWLIST: created, destroyed, activated or retitled (WindowListCode).
    virtual void WindowListChanged(int code, CTnChild* window) = 0;
    // The last document window went.
    virtual void DocumentsGone() = 0;
    // UM_SELECTMENUBAR posted: 3 without documents, 4 with them.
    virtual void PostSelectMenuBar(unsigned bar) = 0;
    // UM_SHOWPOSITION: the caret's line and column in the status bar; line 0 blanks it.
    virtual void ShowPosition(long long line, unsigned column) = 0;
    // Whether the frame is arranging the windows itself (its moves are not the user's).
    virtual bool Arranging() const = 0;
    // A window just made and shown takes the next place of the arrangement in use.
    virtual void PlaceNewWindow(CTnChild& window) = 0;
    // The pop-up of editing commands at a screen point (a right click in a document).
    virtual void ShowEditPopup(const QPoint& screenPoint) = 0;
};

} // namespace tn::ui
