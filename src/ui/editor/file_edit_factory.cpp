// Opening files into document windows, File Open, and the programs the help commands start.
#include "ui/editor/file_edit_factory.h"

#include "core/editor/edit_window_limits.h"
#include "core/files/file_dir.h"
#include "core/files/file_errors.h"
#include "core/files/file_utils.h"
#include "core/files/wildcard.h"
#include "core/project/app_launcher.h"
#include "core/project/program_search.h"
#include "core/resources/string_ids.h"
#include "core/settings/global_flags.h"
#include "ui/app/memory_status.h"
#include "ui/app/tn_app.h"
#include "ui/editor/tn_file_dialog.h"
#include "ui/editor/tn_file_edit.h"
#include "ui/shell/frame_services.h"
#include "ui/tools/started_window_minimiser.h"
#include "ui/viewer/hex_file_view.h"

#include <QFile>
#include <QFileInfo>
#include <QProcess>

#include <new>

namespace tn::ui {

namespace {

void BringToTop(IFrameServices& frame, CTnChild& window) {
    if (window.isMinimized())
        window.showNormal();
    frame.ActivateChild(window);
}

// The names the Open dialog gave, with each pattern expanded into the files it matches.
std::vector<std::string> ExpandNames(const UserInterface& ui,
                                     const std::vector<std::string>& chosen) {
    std::vector<std::string> names;
    for (const std::string& name : chosen) {
        if (!HasWildcards(name)) {
            names.push_back(name);
            continue;
        }
        CFileDir files(ui);
        files.Expand(name);
        names.insert(names.end(), files.Names().begin(), files.Names().end());
    }
    return names;
}

} // namespace

CTnChild* FindFileWindow(const IFrameServices& frame, const std::string& name) {
    for (CTnChild* child : frame.Children())
        if (child->GetDocumentName() == name)
            return child;
    return nullptr;
}

CFileEditFactory::CFileEditFactory() : hexViewOpener_(OpenHexFileView) {}

CTnChild* CFileEditFactory::NewDocument(IFrameServices& frame, unsigned options) {
    auto* window = new CTnFileEdit(frame, *this, std::nullopt, options);
    return window->Create() ? window : nullptr;
}

CTnChild* CFileEditFactory::NewDocumentFor(IFrameServices& frame, const std::string& path,
                                           unsigned options) {
    auto* window = new CTnFileEdit(frame, *this, GetFullPath(path), options);
    window->CreateForMissingFile();
    return window;
}

bool CFileEditFactory::OpenFile(IFrameServices& frame, const std::string& path,
                                std::optional<unsigned> options) {
    try {
        return OpenFileWindow(
            frame, path,
            options.value_or(DefaultOpenOptions(frame.App().settings.flags, false, false)));
    } catch (const std::bad_alloc&) {
        OutOfMemoryAlert(frame.App().Ui());
        return false;
    }
}

bool CFileEditFactory::OpenFileWindow(IFrameServices& frame, const std::string& name,
                                      unsigned options) {
    const UserInterface& ui = frame.App().Ui();
    if (HasWildcards(name)) {
        // A pattern that matched nothing names no file to open or to create.
        ReportFileError(ui, name, CFileException::fileNotFound);
        return false;
    }
    FileStatus status;
    const bool exists = GetFileStatus(name, status);
    std::string path = status.fullName.empty() ? name : status.fullName;
    if (exists) {
        if (CTnChild* window = FindFileWindow(frame, path)) {
            BringToTop(frame, *window);
            if (!ReplaceOtherKind(frame, *window, options))
                return true;
            // Every window on the file goes; its text is asked about once.
            std::vector<CTnChild*> windows;
            for (CTnChild* child : frame.Children())
                if (child->GetDocumentName() == path)
                    windows.push_back(child);
            for (CTnChild* child : windows)
                if (!child->QueryEndSession())
                    return false;
            for (CTnChild* child : windows)
                child->DestroyWindow();
        }
    } else {
        if (options & kOpenReadOnly) {
            ReportFileError(ui, path, CFileException::fileNotFound);
            return false;
        }
        if (MessageBoxFormat(ui, MB_YESNO | MB_ICONQUESTION, str::kCreateNewFile, path.c_str()) !=
            IDYES)
            return false;
        if (!WriteStringToFile(ui, path, ""))
            return false;
        path = GetFullPath(path);
    }
    return OpenNewWindow(frame, path, options);
}

// Whether the window that shows the file is of the other kind than asked for (text or
// hexadecimal view), and must go for a new one.
bool CFileEditFactory::ReplaceOtherKind(IFrameServices&, CTnChild& window, unsigned options) {
    const bool hexAsked = (options & kOpenHexView) && hexViewOpener_;
    const bool hexShown = window.flags & kOpenHexView;
    return hexAsked != hexShown;
}

bool CFileEditFactory::OpenNewWindow(IFrameServices& frame, const std::string& path,
                                     unsigned options) {
    if (options & kOpenHexView) {
        if (hexViewOpener_)
            return hexViewOpener_(frame, path, options);
        // Without a hexadecimal view to open, the file is shown read-only as text.
        options = (options & ~kOpenHexView) | kOpenReadOnly;
    }
    if (std::optional<bool> instead = OfferHexViewInstead(frame, path, options))
        return *instead;
    auto* window = new CTnFileEdit(frame, *this, path, options);
    return window->Create();
}

// A file that an edit window cannot hold is never read into one: the user may open it
// read-only in the hexadecimal view instead. None when the edit window may be made.
std::optional<bool> CFileEditFactory::OfferHexViewInstead(IFrameServices& frame,
                                                          const std::string& path,
                                                          unsigned options) {
    FileStatus status;
    if (!GetFileStatus(path, status))
        return std::nullopt; // the load reports what is wrong
    std::optional<std::uint64_t> available;
    if (memoryProbe_) {
        available = memoryProbe_();
    } else if (const MemoryStatus memory = ReadMemoryStatus(); memory.totalKb != 0) {
        available = std::uint64_t{memory.freeKb} * 1024;
    }
    const EditWindowFit fit = CheckEditWindowFit(status.size, available);
    if (fit == EditWindowFit::fits)
        return std::nullopt;
    const UserInterface& ui = frame.App().Ui();
    const std::string size = FormatByteSize(status.size);
    int answer;
    if (fit == EditWindowFit::tooLarge) {
        answer =
            MessageBoxFormat(ui, MB_YESNO | MB_ICONQUESTION, str::kTooLargeForEditWindow,
                             path.c_str(), size.c_str(), FormatByteSize(kEditWindowLimit).c_str());
    } else {
        answer = MessageBoxFormat(ui, MB_YESNO | MB_ICONQUESTION,
                                  str::kNotEnoughMemoryForEditWindow, path.c_str(), size.c_str(),
                                  FormatByteSize(EditMemoryNeeded(status.size)).c_str(),
                                  FormatByteSize(available.value_or(0)).c_str());
    }
    if (answer != IDYES || !hexViewOpener_)
        return false;
    return hexViewOpener_(frame, path, (options | kOpenHexView | kOpenReadOnly));
}

void CFileEditFactory::OpenCommand(IFrameServices& frame) {
    CTnApp& app = frame.App();
    std::string filter;
    app.settings.GetCompilerValue(str::kOptFileFilter, filter);
    CTnFileDialog dialog(&frame.Window(), true, "", kDialogMultiSelect | kDialogOfferHexView,
                         filter, filterIndex_);
    if (app.Services().dialogs.Run(dialog) != QDialog::Accepted) {
        // The dialog may have changed the current directory.
        app.settings.mruDirty = 1;
        return;
    }
    const unsigned options =
        DefaultOpenOptions(app.settings.flags, dialog.IsReadOnly(), dialog.IsHexView());
    frame.BeginBatch(true);
    try {
        for (const std::string& name : ExpandNames(app.Ui(), dialog.FileNames()))
            OpenFileWindow(frame, name, options);
    } catch (const std::bad_alloc&) {
        OutOfMemoryAlert(app.Ui());
    }
    frame.EndBatch();
}

CProgramStarter::CProgramStarter() = default;
CProgramStarter::~CProgramStarter() = default;

int CProgramStarter::StartProgram(const std::vector<std::string>& arguments) {
    return StartProgramShown(arguments, kShowNormal);
}

int CProgramStarter::StartProgramShown(const std::vector<std::string>& arguments, int showCmd) {
    constexpr int kNotFound = 2, kNotAProgram = 11;
    if (arguments.empty() || arguments.front().empty())
        return kNotFound;
    const QString program = QFile::decodeName(QByteArray::fromStdString(arguments.front()));
    // A bare name is looked up on the PATH only, never in the current folder.
    const QString found =
        program.contains('/') ? (QFileInfo::exists(program) ? program : QString())
                              : QFile::decodeName(QByteArray::fromStdString(
                                    FindProgramOnPath(arguments.front())));
    if (found.isEmpty())
        return kNotFound;
    const QFileInfo info(found);
    if (info.isDir() || !info.isExecutable())
        return kNotAProgram;
    QStringList rest;
    for (std::size_t i = 1; i < arguments.size(); ++i)
        rest << QFile::decodeName(QByteArray::fromStdString(arguments[i]));
    qint64 pid = 0;
    if (!QProcess::startDetached(found, rest, QString(), &pid))
        return kNotAProgram;
    if (showCmd == kShowMinNoActive) {
        if (!minimiser_)
            minimiser_ = std::make_unique<CStartedWindowMinimiser>(MakeDisplayWindowList());
        minimiser_->Watch(pid);
    }
    return 0;
}

} // namespace tn::ui
