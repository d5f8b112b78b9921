// CTnLog: the read-only results window of the searches, the comparison, the extraction of
// strings and the project commands. With jumping enabled, a line that names a file position
// opens the file there (a right click on it, or Goto Line with the caret on it).
#pragma once

#include "core/editor/jump_line.h"
#include "core/platform/log_sink.h"
#include "core/resources/command_ids.h"
#include "ui/editor/tn_file_edit.h"

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace tn::ui {

class CTnLog final : public CTnFileEdit, public ILogSink {
    Q_OBJECT
public:
    // A log for output with an empty title, which the creator then sets; the scroll bars come
    // from `options`. None when the frame makes no file edit windows.
    static CTnLog* CreateForOutput(IFrameServices& frame, unsigned options, bool jumpEnabled);
    // A log holding the file `name`, loaded as a document is but not entered in the recent
    // files, with jumping enabled. None when the load failed (reported).
    static CTnLog* CreateOnFile(IFrameServices& frame, const std::string& name, unsigned options);

    // printf-style output at the end of the text, formatted into at most 511 characters; the
    // length added, 0 for an empty text, -1 once the control has run out of memory.
    int AppendText(const char* format, ...);
    // ILogSink: the line's bytes as they are, and CR LF.
    void AppendLine(std::string_view line) override;
    // The most text the log takes, in bytes: output that would pass it counts as the control
    // running out of memory. The edit window's limit unless set lower.
    void SetOutputLimit(std::uint64_t bytes) { outputLimit_ = bytes; }
    // Mark Clean, so that closing the filled log asks nothing.
    void MarkClean() { OnCommand(kCmdClean); }
    bool JumpEnabled() const { return jumpEnabled_; }
    // Reads the caret's line; a position selects its part of the line and asks the frame to
    // open it, anything else beeps.
    void Jump();

    // Where the positions of the log's lines come from when its producer knows them better
    // than the line's text (a build log resolves names against the folder each tool ran in):
    // the 0-based line gives a request, or none to read the line's text as usual.
    using JumpSource = std::function<std::optional<JumpRequest>(std::size_t line)>;
    void SetJumpSource(JumpSource source) { jumpSource_ = std::move(source); }
    // Text in the buffer's form (CR LF line breaks) at the end, in one piece; nothing once the
    // control has run out of memory.
    void AppendBlock(std::string_view text);
    // The output so far painted at its next turn, the view at its end, as the repaint interval
    // would show it: for a producer that has finished.
    void ShowOutput();
    // Empties the log for its producer's next run.
    void ClearText();
    // Puts the caret at the start of a 0-based line and brings it into view.
    void ShowLine(std::size_t line);

    bool OnCommand(unsigned id) override;
    void InitMenuPopup(QMenu* menu, int index) override;
    void InitEditMenu(QMenu* menu, bool isPopup) override;
    void OnRightButton(QPoint globalPos) override;
    void PostCaretMoved() override;

private:
    CTnLog(IFrameServices& frame, CFileEditFactory& factory, unsigned options, bool jumpEnabled);
    void AppendBytes(std::string_view text);
    void HoldPainting();

    bool jumpEnabled_;
    std::uint64_t outputLimit_;
    bool paintingHeld_ = false;
    bool caretMovedWhileHeld_ = false;
    bool scrollHeld_ = false; // output moved the caret, and the view is to follow it
    JumpSource jumpSource_;
};

} // namespace tn::ui
