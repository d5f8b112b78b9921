// CHexFileView: the hexadecimal view, a file view of 16-byte records shown as dump lines,
// with Goto Address and the file statistics.
#pragma once

#include "ui/viewer/file_view.h"

#include <cstdint>
#include <string>

namespace tn::ui {

class CHexRecordLayout;

class CHexFileView final : public CFileView {
    Q_OBJECT
public:
    // Opens `name` (a full path) in a new hexadecimal view with the open options. When the
    // file cannot be opened the error is reported and no window is left: the result is none.
    static CHexFileView* Open(IFrameServices& frame, const std::string& name, unsigned options);

    // A jump to an address puts the caret on it; a line jump goes to that record.
    void JumpTo(long long lineOrAddress, long column, bool hexadecimal) override;
    // The caret on the address's byte (the last line for one beyond the end), centred.
    void GotoAddress(std::uint64_t address);
    // "FILE: %s, Size: %ld Bytes" in the status bar for 5 seconds, unless the bar is hidden.
    void ShowViewStatistics();
    std::int64_t FileLength() const { return fileLength_; }

    bool OnCommand(unsigned id) override;
    void GotoFoundByte(std::uint64_t offset, std::uint64_t line) override;

private:
    std::uint64_t CaretByteInRecord() const override;
    CHexFileView(IFrameServices& frame, unsigned options);
    // Goto Line (3008): the Goto Address dialog offering the previous position's address.
    void GotoAddressCommand();
    const CHexRecordLayout* Layout() const;

    std::int64_t fileLength_ = 0;
};

// The hexadecimal view's opener for OpenFileWindow: true when the view opened.
bool OpenHexFileView(IFrameServices& frame, const std::string& name, unsigned options);

} // namespace tn::ui
