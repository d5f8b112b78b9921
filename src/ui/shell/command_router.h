// CCommandRouter: the frame's table from command ids (or ranges of them) to the handlers that
// the capabilities register, each with an optional enabling for the menus and the tool bar.
#pragma once

#include <functional>
#include <map>
#include <optional>
#include <vector>

namespace tn::ui {

class CCommandRouter {
public:
    using Handler = std::function<void()>;
    using Enabling = std::function<bool()>;
    using RangeHandler = std::function<void(unsigned id)>;
    using RangeEnabling = std::function<bool(unsigned id)>;

    // Registers the handler of one command, and the enabling of its menu item and tool bar
    // button when it has one of its own. Each command has one handler: registering an id that
    // is already taken (alone or in a range) is a fault of the program and throws
    // std::logic_error.
    void Add(unsigned id, Handler handler, Enabling enabled = {});
    // The same for every id from `first` to `last` (the recent files, a list of tools); the
    // handler is told which.
    void AddRange(unsigned first, unsigned last, RangeHandler handler, RangeEnabling enabled = {});

    // Carries out the command; false when no handler is registered for it.
    bool Dispatch(unsigned id) const;
    bool Handles(unsigned id) const;
    // The command's enabling now; none when it has no handler or no enabling of its own (its
    // item then keeps the state it has).
    std::optional<bool> Enabled(unsigned id) const;

private:
    struct Range {
        unsigned first;
        unsigned last;
        RangeHandler handler;
        RangeEnabling enabled;
    };
    struct Single {
        Handler handler;
        Enabling enabled;
    };

    const Range* FindRange(unsigned id) const;
    bool Taken(unsigned first, unsigned last) const;

    std::map<unsigned, Single> singles_;
    std::vector<Range> ranges_;
};

} // namespace tn::ui
