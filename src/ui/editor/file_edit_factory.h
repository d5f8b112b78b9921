// The file edit windows' part of the frame: opening files into document windows (or finding the
// window that shows one), new untitled windows, File Open, and what the windows share.
#pragma once

#include "core/editor/edit_services.h"
#include "core/editor/window_flags.h"
#include "ui/document/document_factory.h"
#include "ui/editor/background_load.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <utility>

namespace tn::ui {

class CTnChild;
class IFrameServices;

// Open options of document windows: the low six bits of the window flags.
enum OpenOption : unsigned {
    kOpenReadOnly = kWindowReadOnly,
    kOpenHexView = kWindowHexView,
    kOpenHScroll = kWindowHScroll,
    kOpenVScroll = kWindowVScroll,
    kOpenMaintainIndent = kWindowMaintainIndent,
    kOpenBlockIndent = kWindowBlockIndent,
};

// The first document window whose name (GetDocumentName) is `name`, byte for byte.
CTnChild* FindFileWindow(const IFrameServices& frame, const std::string& name);

class CStartedWindowMinimiser;

// Starts programs from their argument vector, without a shell and without waiting; with the
// show state 7 (Run Minimized) the program's first window is minimised where the window system
// allows it.
class CProgramStarter final : public IProgramStarter {
public:
    CProgramStarter();
    ~CProgramStarter() override;
    int StartProgram(const std::vector<std::string>& arguments) override;
    int StartProgramShown(const std::vector<std::string>& arguments, int showCmd) override;

private:
    std::unique_ptr<CStartedWindowMinimiser> minimiser_; // made at the first minimised start
};

class CFileEditFactory final : public IDocumentFactory {
public:
    // Opens a hexadecimal view of a file; true when it opened (failures reported).
    using HexViewOpener = std::function<bool(IFrameServices&, const std::string&, unsigned)>;
    // The bytes of memory still free, or none when unknown.
    using MemoryProbe = std::function<std::optional<std::uint64_t>()>;

    // Hexadecimal views are the file viewer's.
    CFileEditFactory();

    CTnChild* NewDocument(IFrameServices& frame, unsigned options) override;
    bool OpenFile(IFrameServices& frame, const std::string& path,
                  std::optional<unsigned> options) override;
    CTnChild* NewDocumentFor(IFrameServices& frame, const std::string& path,
                             unsigned options) override;

    // Opens `name` with open options: the window that shows the file is brought to the top
    // (or, when it is of the other kind, closed after asking); a missing file is offered to be
    // created. False when nothing opened (reported).
    bool OpenFileWindow(IFrameServices& frame, const std::string& name, unsigned options);
    // File Open (1002): the Open dialog, then each chosen file in a batch.
    void OpenCommand(IFrameServices& frame);

    // The hexadecimal view's opener; without one a request for it opens the file read-only as
    // text.
    void SetHexViewOpener(HexViewOpener opener) { hexViewOpener_ = std::move(opener); }
    // Where the free memory is read before a large file is loaded (the machine's by default).
    void SetMemoryProbe(MemoryProbe probe) { memoryProbe_ = std::move(probe); }

    // When and in what steps the windows load large files beside the view.
    const BackgroundLoadSettings& BackgroundLoad() const { return backgroundLoad_; }
    void SetBackgroundLoad(BackgroundLoadSettings settings) {
        backgroundLoad_ = std::move(settings);
    }

    // The name of the next untitled window: File1, File2, ...; numbers are never reused.
    std::string NextUntitledName() { return "File" + std::to_string(++untitledCount_); }
    // The filter chosen last in any of the file dialogs.
    int& FilterIndex() { return filterIndex_; }
    IProgramStarter& Programs() { return programs_; }

private:
    bool OpenNewWindow(IFrameServices& frame, const std::string& path, unsigned options);
    bool ReplaceOtherKind(IFrameServices& frame, CTnChild& window, unsigned options);
    std::optional<bool> OfferHexViewInstead(IFrameServices& frame, const std::string& path,
                                            unsigned options);

    int untitledCount_ = 0;
    int filterIndex_ = 0;
    CProgramStarter programs_;
    HexViewOpener hexViewOpener_;
    MemoryProbe memoryProbe_;
    BackgroundLoadSettings backgroundLoad_;
};

} // namespace tn::ui
