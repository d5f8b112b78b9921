// The cancellation hook of long operations: Yield lets the user interface work and reports a
// cancel, by returning false or by throwing CYieldException.
#pragma once

#include <exception>
#include <string>

namespace tn {

// Thrown by a hook made to throw once the user has cancelled; it unwinds the operation to the
// command handler that started it.
class CYieldException final : public std::exception {
public:
    const char* what() const noexcept override { return "CYieldException"; }
};

// Called by a long operation on the thread that started it, never from its helper threads.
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

} // namespace tn
