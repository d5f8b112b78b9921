// The X11 window list: the window manager's client list (or the windows of the root's first two
// levels when no window manager keeps one), each window's _NET_WM_PID, and the ICCCM request to
// iconify a window.
#include "ui/tools/started_window_minimiser.h"

#include <QGuiApplication>
#include <QtGui/qguiapplication_platform.h>

#include <xcb/xcb.h>

#include <cstdlib>
#include <string_view>

namespace tn::ui {
namespace {

// A reply of xcb, freed with it.
template <typename T> struct Reply {
    explicit Reply(T* reply) : value(reply) {}
    ~Reply() { std::free(value); }
    Reply(const Reply&) = delete;
    Reply& operator=(const Reply&) = delete;
    T* value;
};

class CX11WindowList final : public IWindowList {
public:
    explicit CX11WindowList(xcb_connection_t* connection)
        : connection_(connection),
          root_(xcb_setup_roots_iterator(xcb_get_setup(connection)).data->root),
          clientList_(Atom("_NET_CLIENT_LIST")), pid_(Atom("_NET_WM_PID")),
          changeState_(Atom("WM_CHANGE_STATE")) {}

    std::vector<WindowId> TopLevelWindows() override {
        std::vector<WindowId> windows = Windows(root_, clientList_);
        if (!windows.empty())
            return windows;
        // Without a window manager's list the programs' windows are the root's children, or,
        // under a window manager that puts each in a frame of its own, the frames' children.
        for (xcb_window_t child : Children(root_)) {
            windows.push_back(child);
            for (xcb_window_t grandchild : Children(child))
                windows.push_back(grandchild);
        }
        return windows;
    }

    std::optional<std::int64_t> ProcessOf(WindowId window) override {
        std::vector<WindowId> values = Windows(window, pid_);
        if (values.empty())
            return std::nullopt;
        return static_cast<std::int64_t>(values.front());
    }

    // ICCCM 4.1.4: a client message WM_CHANGE_STATE with IconicState to the root window.
    void Minimise(WindowId window) override {
        constexpr std::uint32_t kIconicState = 3;
        xcb_client_message_event_t event{};
        event.response_type = XCB_CLIENT_MESSAGE;
        event.format = 32;
        event.window = window;
        event.type = changeState_;
        event.data.data32[0] = kIconicState;
        xcb_send_event(connection_, 0, root_,
                       XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT | XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY,
                       reinterpret_cast<const char*>(&event));
        xcb_flush(connection_);
    }

private:
    std::vector<WindowId> Children(xcb_window_t window) {
        Reply<xcb_query_tree_reply_t> tree(
            xcb_query_tree_reply(connection_, xcb_query_tree(connection_, window), nullptr));
        if (!tree.value)
            return {};
        const xcb_window_t* children = xcb_query_tree_children(tree.value);
        return {children, children + xcb_query_tree_children_length(tree.value)};
    }

    xcb_atom_t Atom(std::string_view name) {
        Reply<xcb_intern_atom_reply_t> reply(xcb_intern_atom_reply(
            connection_,
            xcb_intern_atom(connection_, 0, static_cast<std::uint16_t>(name.size()), name.data()),
            nullptr));
        return reply.value ? reply.value->atom : static_cast<xcb_atom_t>(XCB_ATOM_NONE);
    }

    // A property of 32-bit values (window ids or cardinals); empty when it is not there.
    std::vector<WindowId> Windows(xcb_window_t window, xcb_atom_t property) {
        if (property == XCB_ATOM_NONE)
            return {};
        constexpr std::uint32_t kMaxLongs = 4096;
        Reply<xcb_get_property_reply_t> reply(xcb_get_property_reply(
            connection_,
            xcb_get_property(connection_, 0, window, property, XCB_GET_PROPERTY_TYPE_ANY, 0,
                             kMaxLongs),
            nullptr));
        if (!reply.value || reply.value->format != 32)
            return {};
        const auto* values = static_cast<const std::uint32_t*>(xcb_get_property_value(reply.value));
        const int count = xcb_get_property_value_length(reply.value) / 4;
        return {values, values + std::max(count, 0)};
    }

    xcb_connection_t* connection_;
    xcb_window_t root_;
    xcb_atom_t clientList_;
    xcb_atom_t pid_;
    xcb_atom_t changeState_;
};

} // namespace

bool CanMinimiseOtherWindows() {
    auto* x11 = qGuiApp ? qGuiApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
    return x11 && x11->connection();
}

std::unique_ptr<IWindowList> MakeDisplayWindowList() {
    auto* x11 = qGuiApp ? qGuiApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
    if (!x11 || !x11->connection())
        return nullptr;
    return std::make_unique<CX11WindowList>(x11->connection());
}

} // namespace tn::ui
