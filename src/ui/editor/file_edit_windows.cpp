// The frame's hooks into the file edit windows.
#include "ui/editor/file_edit_windows.h"

#include "core/resources/string_ids.h"
#include "ui/app/tn_app.h"
#include "ui/editor/file_edit_factory.h"
#include "ui/editor/tn_file_dialog.h"
#include "ui/shell/frame_services.h"

namespace tn::ui {

namespace {

// A factory that belongs to the main window as a child object, and goes with it. It has no
// meta-object of its own, so it is found by its name, never by findChild's type.
constexpr const char* kOwnFileEditsName = "tarnel-own-file-edits";

class COwnFileEdits final : public QObject {
public:
    explicit COwnFileEdits(QWidget& window) : QObject(&window) {
        setObjectName(kOwnFileEditsName);
    }
    CFileEditFactory factory;
};

} // namespace

CFileEditFactory& FileEditFactoryOf(IFrameServices& frame) {
    if (auto* factory = dynamic_cast<CFileEditFactory*>(&frame.Documents()))
        return *factory;
    QWidget& window = frame.Window();
    auto* own = dynamic_cast<COwnFileEdits*>(
        window.findChild<QObject*>(kOwnFileEditsName, Qt::FindDirectChildrenOnly));
    if (!own)
        own = new COwnFileEdits(window);
    return own->factory;
}

void FileOpenCommand(IFrameServices& frame) {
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
