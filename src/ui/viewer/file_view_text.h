// The file view's own widget: one record per line painted by itself, its own caret, keys,
// mouse, wheel and the two scroll bars, all driven by CFileViewModel.
#pragma once

#include "ui/app/clock.h"
#include "ui/viewer/file_view_model.h"

#include <QFont>
#include <QWidget>

#include <functional>
#include <memory>
#include <string>
#include <string_view>

class QScrollBar;

namespace tn::ui {

class CFileViewText final : public QWidget, private IFileViewHost {
    Q_OBJECT
public:
    using LineVisitor = std::function<void(int line, std::string_view text)>;
    using FileErrorHandler = std::function<void(const CFileException& error)>;
    static constexpr int kCaretWidth = 2;

    explicit CFileViewText(IClock& clock, QWidget* parent = nullptr);
    ~CFileViewText() override;

    CFileViewModel& Model() { return model_; }
    const CFileViewModel& Model() const { return model_; }

    void Open(std::unique_ptr<CRecordFile> file, std::unique_ptr<IRecordLayout> layout);
    void Close() { model_.Close(); }

    // The window font; the character width and line height are measured again and the
    // visible lines and columns recomputed.
    void ApplyFont(const QFont& font);
    const QFont& ViewFont() const { return font_; }
    // Gives an open record file the tab width and repaints.
    void ApplyTabs(int width);

    void SetHorizontalBarShown(bool shown);
    void SetVerticalBarShown(bool shown);
    bool HorizontalBarShown() const { return horizontalShown_; }
    bool VerticalBarShown() const { return verticalShown_; }
    QScrollBar* HorizontalBar() const { return horizontal_; }
    QScrollBar* VerticalBar() const { return vertical_; }

    // Called after the current event when painting met a file error; the record file is
    // already closed then.
    void SetFileErrorHandler(FileErrorHandler handler) { onFileError_ = std::move(handler); }

    // The visible lines from the top as painting draws them, before the first visible column
    // is cut off; an empty text for a line without a record. File errors are thrown.
    void ForEachVisibleLine(const LineVisitor& visit, int first = 0, int last = -1);
    QColor TextColour() const;
    // The caret's rectangle while it is shown, else an empty one.
    QRect CaretRect() const;

signals:
    // The caret's 1-based line and column for the frame's status bar.
    void positionShown(qint64 line, qint64 column);

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // IFileViewHost
    void PlaceCaret(int x, int y) override;
    void HideCaret() override;
    void PostPosition(std::int64_t line, std::int64_t column) override;
    void Repaint() override { update(); }
    void SetVerticalThumb(int position) override;
    void SetHorizontalBar(int range, int position) override;
    void Post(std::function<void()> message) override;

    void LayOutBars();
    void OnVerticalAction(int action);
    void OnHorizontalAction(int action);
    void SyncBars();
    void Wheel(QPoint angleDelta);
    void PaintLines(class QPainter& painter, const QRect& area);
    void DrawLine(QPainter& painter, int line, std::string_view text);
    void BlinkCaret();
    QRect CaretCell() const;

    CFileViewModel model_;
    std::unique_ptr<ITimer> blink_;
    QFont font_;
    int ascent_ = 0;
    QScrollBar* horizontal_ = nullptr;
    QScrollBar* vertical_ = nullptr;
    bool horizontalShown_ = true;
    bool verticalShown_ = true;
    bool focused_ = false;
    bool caretPlaced_ = false;
    bool blinkOn_ = true;
    QPoint caretAt_;
    QPoint wheelRest_;
    std::string lineBuffer_;
    FileErrorHandler onFileError_;
};

} // namespace tn::ui
