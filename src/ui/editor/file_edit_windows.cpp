// The frame's hooks into the file edit windows.
#include "ui/editor/file_edit_windows.h"

#include "core/resources/string_ids.h"
#include "ui/app/tn_app.h"
#include "ui/editor/file_edit_factory.h"
#include "ui/editor/tn_file_dialog.h"
#include "ui/frame/tn_frame.h"

namespace tn::ui {

namespace {

// A factory that belongs to the frame as a child object, and goes with it.
class COwnFileEdits final : public QObject {
public:
    explicit COwnFileEdits(CTnFrame& frame) : QObject(&frame) {}
    CFileEditFactory factory;
};

} // namespace

CFileEditFactory& FileEditFactoryOf(CTnFrame& frame) {
    if (auto* factory = dynamic_cast<CFileEditFactory*>(&frame.Documents()))
        return *factory;
    auto* own = frame.findChild<COwnFileEdits*>(QString(), Qt::FindDirectChildrenOnly);
    if (!own)
        own = new COwnFileEdits(frame);
    return own->factory;
}

void FileOpenCommand(CTnFrame& frame) {
    FileEditFactoryOf(frame).OpenCommand(frame);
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
