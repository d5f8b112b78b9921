// The panes of the status bar: position, list, two-state and clock.
#pragma once

#include "ui/app/clock.h"
#include "ui/bars/bar_colours.h"
#include "ui/bars/clock_format.h"

#include <QFontMetrics>
#include <QPainter>
#include <QRect>

#include <string>
#include <vector>

namespace tn::ui {

// A rectangle with exclusive right and bottom edges.
struct PaneRect {
    int left = 0;
    int top = 0;
    int right = 0;
    int bottom = 0;
    int Width() const { return right - left; }
    QRect ToQRect() const { return QRect(left, top, right - left, bottom - top); }
};

// The base pane: a sunken frame with its text centred in it. The setters answer whether the
// shown text changed, so that the bar repaints only then.
class StatusPane {
public:
    StatusPane() = default;
    virtual ~StatusPane() = default;
    StatusPane(const StatusPane&) = delete;
    StatusPane& operator=(const StatusPane&) = delete;

    // The text of the pane's state, and what it shows: nothing while blanked.
    virtual std::string Text() const = 0;
    std::string Shown() const { return blank_ ? std::string() : Text(); }
    // A blank pane shows nothing until its state is set again; both answer whether the
    // shown text may have changed.
    bool Blank() {
        bool changed = !blank_;
        blank_ = true;
        return changed;
    }
    bool Unblank() {
        bool changed = blank_;
        blank_ = false;
        return changed;
    }
    virtual void Paint(QPainter& painter, const BarColours& colours) const;
    // Moves the left edge to x, keeping the width.
    virtual void MoveTo(int x);
    virtual bool SetPosition(long long, unsigned) { return false; }
    virtual bool SetIndex(int) { return false; }
    virtual bool SetOn(bool) { return false; }
    virtual bool Toggle() { return false; }

    void Place(int left, int top, int width, int bottom);
    const PaneRect& Outer() const { return outer_; }
    // Inside the frame: left and top one pixel in.
    PaneRect Inner() const {
        return {outer_.left + 1, outer_.top + 1, outer_.right, outer_.bottom};
    }

private:
    PaneRect outer_;
    bool blank_ = false;
};

class PositionPane final : public StatusPane {
public:
    std::string Text() const override;
    bool SetPosition(long long line, unsigned column) override;
    static const char* WidestText() { return "1234567 : 1234"; }

private:
    long long line_ = 0;
    unsigned column_ = 0;
};

class ListPane final : public StatusPane {
public:
    // `texts` holds the texts separated by commas.
    explicit ListPane(const std::string& texts);
    std::string Text() const override;
    bool SetIndex(int index) override;
    const std::vector<std::string>& Texts() const { return texts_; }

private:
    std::vector<std::string> texts_;
    int index_ = 0;
};

class TwoStatePane final : public StatusPane {
public:
    TwoStatePane(std::string offText, std::string onText)
        : off_(std::move(offText)), on_(std::move(onText)) {}
    std::string Text() const override { return isOn_ ? on_ : off_; }
    bool SetOn(bool value) override;
    bool Toggle() override;
    bool IsOn() const { return isOn_; }

private:
    std::string off_;
    std::string on_;
    bool isOn_ = false;
};

class ClockPane final : public StatusPane {
public:
    ClockPane(const IClock& clock, ClockFormat format)
        : clock_(clock), format_(std::move(format)) {}
    std::string Text() const override;
    // Keeps the pane 10 pixels from the right edge of a bar `barWidth` wide.
    void MoveTo(int barWidth) override;
    const ClockFormat& Format() const { return format_; }

private:
    const IClock& clock_;
    ClockFormat format_;
};

} // namespace tn::ui
