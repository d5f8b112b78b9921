// CSearchController: the search capability: Find, Replace, Find Next, Find Previous and
// Replace Next with the program's one find state and the modeless Find/Replace dialog, and
// Global Search with its modeless dialog.
#pragma once

#include "core/search/find_replace.h"
#include "ui/shell/capability_controller.h"

#include <QMetaObject>
#include <QPoint>
#include <QPointer>

#include <vector>

namespace tn::ui {

class CGrepDialog;
class CTnFindReplaceDialog;
class IFrameServices;

class CSearchController final : public ICapabilityController {
public:
    explicit CSearchController(IFrameServices& frame) : frame_(frame) {}
    ~CSearchController() override;

    void RegisterCommands(CCommandRouter& router) override;
    // The last document window went, or the program ends: the Find/Replace dialog closes.
    void DocumentsGone() override { CloseFindDialog(); }
    void CloseDown() override;

    // The one find state of the program, and the dialogs while they are open.
    FindState& Find() { return findState_; }
    CTnFindReplaceDialog* FindDialog() const;
    CGrepDialog* GrepDialog() const;
    void CloseFindDialog();

private:
    void FindOrReplace(bool findOnly);
    void FindAgain(unsigned id);
    QPoint FindDialogAnchor() const;
    void OpenFindDialog(bool findOnly);
    void FindDialogButton(FindButton button);
    void FindDialogClosing(CTnFindReplaceDialog& dialog);
    void GlobalSearchCommand();
    // UM_GLOBALSEARCH: the dialog asks for a search, or tells that it closes.
    void GlobalSearchRequest(CGrepDialog& dialog);
    // Keeps a connection from a dialog to this controller, to be cut when the controller goes.
    void Track(QMetaObject::Connection connection);

    IFrameServices& frame_;
    FindState findState_;
    QPointer<CTnFindReplaceDialog> findDialog_;
    QPointer<CGrepDialog> grepDialog_;
    std::vector<QMetaObject::Connection> connections_;
};

} // namespace tn::ui
