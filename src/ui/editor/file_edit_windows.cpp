// The frame's hooks into the file edit windows.
#include "ui/editor/file_edit_windows.h"

#include "core/platform/user_interface.h"
#include "core/resources/string_ids.h"
#include "ui/app/tn_app.h"
#include "ui/editor/file_edit_factory.h"
#include "ui/editor/tn_file_dialog.h"
#include "ui/shell/frame_services.h"

namespace tn::ui {

CFileEditFactory* FileEditFactoryOf(IFrameServices& frame) {
    return dynamic_cast<CFileEditFactory*>(&frame.Documents());
}

void FileOpenCommand(IFrameServices& frame) {
    if (CFileEditFactory* factory = FileEditFactoryOf(frame))
        factory->OpenCommand(frame);
    else
        frame.Alert(MB_ICONEXCLAMATION);
}

std::string ChooseExistingFile(QWidget* parent, CTnApp& app, CFileEditFactory& factory) {
    std::string filter;
    app.settings.GetCompilerValue(str::kOptFileFilter, filter);
    CTnFileDialog dialog(parent, true, "", kDialogHideReadOnly | kDialogFileMustExist, filter,
                         factory.FilterIndex());
    if (app.Services().dialogs.Run(dialog) != QDialog::Accepted || dialog.FileNames().empty())
        return {};
    return dialog.FileNames().front();
}

} // namespace tn::ui
