// The frame's hooks into the file edit windows.
#include "ui/editor/file_edit_windows.h"

#include "core/platform/user_interface.h"
#include "ui/editor/file_edit_factory.h"
#include "ui/frame/tn_frame.h"

namespace tn::ui {

CFileEditFactory* FileEditFactoryOf(CTnFrame& frame) {
    return dynamic_cast<CFileEditFactory*>(&frame.Documents());
}

void FileOpenCommand(CTnFrame& frame) {
    if (CFileEditFactory* factory = FileEditFactoryOf(frame))
        factory->OpenCommand(frame);
    else
        frame.Alert(MB_ICONEXCLAMATION);
}

} // namespace tn::ui
