// ICapabilityController: one capability of the program (search, projects, printing...), made
// with the frame. It owns its dialogs and its state, registers its commands with the frame's
// router and reaches the frame only through IFrameServices.
#pragma once

#include "core/resources/command_table.h"

#include <vector>

class QKeyEvent;
class QMenu;
class QObject;
class QWidget;

namespace tn::ui {

class CCommandRouter;
class CTnChild;

class ICapabilityController {
public:
    ICapabilityController() = default;
    ICapabilityController(const ICapabilityController&) = delete;
    ICapabilityController& operator=(const ICapabilityController&) = delete;
    virtual ~ICapabilityController() = default;

    // Puts the capability's commands, with their enabling, in the router; called once, when
    // the frame is made.
    virtual void RegisterCommands(CCommandRouter& router) = 0;

    // A pop-up of the menu bar is about to show; `index` counts the pop-ups of menu bar 4
    // (0 File, 2 Search, 4 Project...). Called after the router's enabling has set the items
    // of registered commands and before the active document window greys its own.
    virtual void InitMenuPopup(QMenu& /*popup*/, int /*index*/) {}

    // Global Settings changed the settings; the capability takes what concerns it.
    virtual void GlobalSettingsChanged() {}
    // The last document window went (the frame goes back to menu bar 3).
    virtual void DocumentsGone() {}
    // The close-down, once every document window agreed to go: modeless dialogs close.
    virtual void CloseDown() {}

    // UM_WINDOWLIST: a document window was created, destroyed, activated or retitled (the
    // codes of WindowListCode).
    virtual void WindowListChanged(int /*code*/, CTnChild* /*window*/) {}
    // A batch began (holding the document area back from painting when `hideDocuments`), or
    // the latest batch ended.
    virtual void BatchBegun(bool /*hideDocuments*/) {}
    virtual void BatchEnded() {}
    // Whether a top-level window of the capability takes the frame's keys as the frame does.
    virtual bool TakesFrameKeys(const QWidget* /*window*/) const { return false; }
    // The help topic of Window context help (F1) while the focus is in `focus`; 0 when the
    // capability has none there.
    virtual int ContextHelpTopic(const QWidget* /*focus*/) const { return 0; }
    // A command was carried out (by a document window or a capability), from a menu, a key,
    // the tool bar or the program.
    virtual void CommandCarriedOut(unsigned /*id*/) {}
    // A key press on its way to `target` in a document window, after the frame's
    // accelerators let it pass.
    virtual void KeyForDocument(QObject* /*target*/, const QKeyEvent& /*key*/) {}
    // Commands of the capability the user may bind to keys beyond the command table's, as
    // they stand now.
    virtual std::vector<BindableCommand> BindableCommands() const { return {}; }
};

} // namespace tn::ui
