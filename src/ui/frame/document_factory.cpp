// The plain document windows made until the file edit window takes over.
#include "ui/frame/document_factory.h"

#include "ui/frame/tn_child.h"
#include "ui/frame/tn_frame.h"

#include "core/platform/user_interface.h"

namespace tn::ui {

CTnChild* CPlainDocumentFactory::NewDocument(CTnFrame& frame, unsigned options) {
    auto* child = new CTnChild(frame, options);
    child->CreateWindow();
    child->SetTitle("File" + std::to_string(++untitledCount_));
    return child;
}

bool CPlainDocumentFactory::OpenFile(CTnFrame& frame, const std::string&, std::optional<unsigned>) {
    frame.Alert(MB_ICONEXCLAMATION);
    return false;
}

} // namespace tn::ui
