// CFileView: the read-only document window that shows a file through a record file, one
// record a line, in a widget of its own.
#pragma once

#include "ui/document/tn_child.h"
#include "ui/viewer/file_view_text.h"

#include <cstdint>
#include <optional>
#include <string>

namespace tn::ui {

class CFileView : public CTnChild {
    Q_OBJECT
public:
    CFileView(IFrameServices& frame, unsigned options);

    // Sets the flags of a named or an unnamed window, takes the name as title and its
    // directory as the window's, and creates the window with its font.
    void Create(const std::optional<std::string>& name, const QIcon& icon);
    // The file was renamed to `fullName` by the program's file management: the window takes
    // the new name and directory (the file stays open under any name).
    void FollowRename(const std::string& fullName);

    // Remembers the caret as the previous position, puts it there and centres it in view.
    virtual void GotoPosition(std::int64_t record, int column);
    // Puts the caret on the byte at `offset` (on line `line` from 0) that a search found.
    virtual void GotoFoundByte(std::uint64_t offset, std::uint64_t line);

    CFileViewText& Text() const { return *text_; }
    CFileViewModel& Model() const { return text_->Model(); }

    // A 1-based line and column name a record and a column of its line.
    void JumpTo(long long lineOrAddress, long column, bool hexadecimal) override;
    bool OnCommand(unsigned id) override;
    void InitMenuPopup(QMenu* menu, int index) override;
    void InitEditMenu(QMenu* menu, bool isPopup) override;
    bool FindPattern(FindState& state, bool interactive, long long start, long long range) override;
    void ApplyFont(bool takeGlobalFont) override;
    void ApplyTabs() override;
    void UpdateScrollBars() override;

protected:
    void closeEvent(QCloseEvent* event) override;

    struct SearchStart {
        std::uint64_t offset = 0;
        std::uint64_t line = 0;
    };
    SearchStart FindStart() const;
    // A printout is built in memory: a file of more records prints the records shown.
    static constexpr std::int64_t kMostPrintedRecords = 1 << 20;
    void PrintRecords();
    // The byte of its record the caret stands on; 0 unless the subclass lays bytes out.
    virtual std::uint64_t CaretByteInRecord() const { return 0; }
    bool StatusBarShown() const;

private:
    void ReportFileError(const CFileException& error);

    CFileViewText* text_;
};

} // namespace tn::ui
