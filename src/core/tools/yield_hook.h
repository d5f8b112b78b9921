// The cancel box of long operations without its window: its state, its message and what it is
// told of the progress.
#pragma once

#include "core/platform/user_interface.h"
#include "core/platform/yield.h"

#include <cstddef>
#include <string>

namespace tn {

// Room of the box's message, in characters; a longer text is cut.
inline constexpr std::size_t kYieldMessageLength = 256;

// The state of a cancel box without its window: `cancelled` goes from false to true once and
// stays; the user interface supplies the message pump.
class CYieldBox : public IYieldHook {
public:
    explicit CYieldBox(bool throwOnCancel) : throwOnCancel_(throwOnCancel) {}

    bool Yield() final;
    // The Cancel button, the Escape key or a quit message taken while pumping.
    void Cancel() { cancelled_ = true; }
    bool IsCancelled() const { return cancelled_; }
    // Keeps the item, cut to kYieldMessageLength characters, for the next pump to show.
    void ShowProgress(const std::string& item) final;

protected:
    // Takes the waiting messages without blocking; stops early once Cancel was called. The box
    // window shows the item of TakeProgress here, so that it repaints in the same pump.
    virtual void PumpMessages() = 0;
    // The item told since the last call, once: false when it has not changed.
    bool TakeProgress(std::string& item);

private:
    bool cancelled_ = false;
    bool throwOnCancel_;
    bool progressChanged_ = false;
    std::string progress_;
};

// The box's message: string `stringId` (cut to kYieldMessageLength characters) formatted
// printf-style with the arguments, cut to kYieldMessageLength characters.
std::string FormatYieldMessage(unsigned stringId, ...);

} // namespace tn
