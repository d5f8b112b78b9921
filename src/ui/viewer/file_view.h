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

    // "Unimplemented command" in a box captioned with the command.
    void Unimplemented(const QString& caption);
    bool StatusBarShown() const;

private:
    void ReportFileError(const CFileException& error);

    CFileViewText* text_;
};

} // namespace tn::ui
