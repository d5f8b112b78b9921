// The cancellation hook of long operations: Yield lets the user interface work and reports a
// cancel, by returning false or by throwing CYieldException.
#pragma once

#include "core/platform/user_interface.h"
#include "core/platform/yield.h"

#include <cstdarg>
#include <cstddef>
#include <functional>
#include <string>

namespace tn {

// The state of a cancel box without its window: `cancelled` goes from false to true once and
// stays; the user interface supplies the message pump.
class CYieldBox : public IYieldHook {
public:
    explicit CYieldBox(bool throwOnCancel) : throwOnCancel_(throwOnCancel) {}

    bool Yield() final;
    // The Cancel button, the Escape key or a quit message taken while pumping.
    void Cancel() { cancelled_ = true; }
    bool IsCancelled() const { return cancelled_; }

protected:
    // Takes the waiting messages without blocking; stops early once Cancel was called.
    virtual void PumpMessages() = 0;

private:
    bool cancelled_ = false;
    bool throwOnCancel_;
};

// Room of the box's message, in characters; a longer text is cut.
inline constexpr std::size_t kYieldMessageLength = 256;

// The box's message: string `stringId` (cut to kYieldMessageLength characters) formatted
// printf-style with the arguments, cut to kYieldMessageLength characters.
std::string FormatYieldMessage(unsigned stringId, ...);
std::string FormatYieldMessageV(unsigned stringId, std::va_list args);

// Puts the message `make` gives into `text`; when memory runs out on the way the user gets the
// out-of-memory alert and the result is false, so that the box is not opened.
bool MakeYieldMessage(const UserInterface& ui, const std::function<std::string()>& make,
                      std::string& text);

} // namespace tn
