// The cancellation hook of long operations: Yield lets the user interface work and reports a
// cancel, by returning false or by throwing CYieldException.
#pragma once

#include "core/platform/user_interface.h"

#include <cstdarg>
#include <cstddef>
#include <exception>
#include <string>

namespace tn {

// Thrown by a hook made to throw once the user has cancelled; it unwinds the operation to the
// command handler that started it.
class CYieldException final : public std::exception {
public:
    const char* what() const noexcept override { return "CYieldException"; }
};

class IYieldHook {
public:
    IYieldHook() = default;
    virtual ~IYieldHook() = default;
    IYieldHook(const IYieldHook&) = delete;
    IYieldHook& operator=(const IYieldHook&) = delete;

    // Serves the user interface; true to go on, false once cancelled. A hook made to throw
    // on cancel throws CYieldException instead of returning false.
    virtual bool Yield() = 0;
    // The operation starts reading the file `name`; a cancel box shows it.
    virtual void Reading(const std::string& name) { static_cast<void>(name); }
};

// The hook of a run without a cancel box: never cancelled.
class CNoYield final : public IYieldHook {
public:
    bool Yield() override { return true; }
};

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

// The beep of `beepType`, then "Operation cancelled!" in the status bar for 5 seconds: how a
// cancel that ended an operation is reported.
void ReportCancelled(const UserInterface& ui, unsigned beepType);

} // namespace tn
