// SPDX-FileCopyrightText: 2026 The Tilvar developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "x11_window_manager.h"

#include <QGuiApplication>
#include <QWidget>

#if QT_CONFIG(xcb)

#include <QDeadlineTimer>
#include <QThread>

#include <xcb/xcb.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <vector>

namespace {

// Window managers answer within a few milliseconds; this only bounds a slow one, such as a window
// manager just started on a busy machine.
constexpr int kFrameAnswerTimeoutMs = 2000;

template <typename Reply>
using ReplyPtr = std::unique_ptr<Reply, decltype(&std::free)>;

template <typename Reply>
ReplyPtr<Reply> Owned(Reply* reply) { return ReplyPtr<Reply>(reply, &std::free); }

// The connection Qt talks to the X server on, or null when Qt runs on another platform.
xcb_connection_t* Connection()
{
    if (QGuiApplication::platformName() != QLatin1String("xcb"))
        return nullptr;
    const auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    return x11 ? x11->connection() : nullptr;
}

xcb_atom_t Atom(xcb_connection_t* x, const char* name)
{
    const auto reply = Owned(xcb_intern_atom_reply(x, xcb_intern_atom(x, 0, std::strlen(name), name), nullptr));
    return reply ? reply->atom : xcb_atom_t(XCB_ATOM_NONE);
}

xcb_window_t RootOf(xcb_connection_t* x, xcb_window_t window)
{
    const auto tree = Owned(xcb_query_tree_reply(x, xcb_query_tree(x, window), nullptr));
    return tree ? tree->root : xcb_window_t(XCB_WINDOW_NONE);
}

// The EWMH atoms the running window manager announces; none when no window manager runs.
std::vector<xcb_atom_t> SupportedAtoms(xcb_connection_t* x, xcb_window_t root)
{
    constexpr std::uint32_t kMostAtoms = 1024;
    const auto reply = Owned(xcb_get_property_reply(
        x, xcb_get_property(x, 0, root, Atom(x, "_NET_SUPPORTED"), XCB_ATOM_ATOM, 0, kMostAtoms), nullptr));
    if (!reply)
        return {};
    const auto* atoms = static_cast<const xcb_atom_t*>(xcb_get_property_value(reply.get()));
    return {atoms, atoms + xcb_get_property_value_length(reply.get()) / sizeof(xcb_atom_t)};
}

// Left, right, top, bottom, as _NET_FRAME_EXTENTS holds them, once the window manager set them.
std::optional<QMargins> FrameExtents(xcb_connection_t* x, xcb_window_t window, xcb_atom_t extents)
{
    const auto reply = Owned(xcb_get_property_reply(
        x, xcb_get_property(x, 0, window, extents, XCB_ATOM_CARDINAL, 0, 4), nullptr));
    if (!reply || xcb_get_property_value_length(reply.get()) != 4 * sizeof(std::uint32_t))
        return std::nullopt;
    const auto* side = static_cast<const std::uint32_t*>(xcb_get_property_value(reply.get()));
    return QMargins(int(side[0]), int(side[2]), int(side[1]), int(side[3]));
}

}  // namespace

namespace x11 {

void SkipTaskbarAndPager(QWidget& window)
{
    xcb_connection_t* x = Connection();
    if (!x)
        return;
    // Set directly on the unmapped window; Qt keeps these when it adds its own states at mapping.
    const std::array<xcb_atom_t, 2> states{Atom(x, "_NET_WM_STATE_SKIP_TASKBAR"), Atom(x, "_NET_WM_STATE_SKIP_PAGER")};
    xcb_change_property(x, XCB_PROP_MODE_APPEND, xcb_window_t(window.winId()), Atom(x, "_NET_WM_STATE"),
        XCB_ATOM_ATOM, 32, states.size(), states.data());
    xcb_flush(x);
}

std::optional<QMargins> FrameBeforeMapping(QWidget& window)
{
    xcb_connection_t* x = Connection();
    if (!x)
        return QMargins();
    const auto id = xcb_window_t(window.winId());
    const xcb_window_t root = RootOf(x, id);
    const std::vector<xcb_atom_t> supported = SupportedAtoms(x, root);
    if (supported.empty())
        return QMargins();  // no window manager, so no frame
    const xcb_atom_t request = Atom(x, "_NET_REQUEST_FRAME_EXTENTS");
    if (std::find(supported.begin(), supported.end(), request) == supported.end())
        return std::nullopt;

    xcb_client_message_event_t message{};
    message.response_type = XCB_CLIENT_MESSAGE;
    message.format = 32;
    message.window = id;
    message.type = request;
    xcb_send_event(x, 0, root, XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT | XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY,
        reinterpret_cast<const char*>(&message));
    xcb_flush(x);

    // The answer is a property set on the window. Qt's event thread takes the events, so the
    // property itself is read until it appears.
    const xcb_atom_t extents = Atom(x, "_NET_FRAME_EXTENTS");
    const QDeadlineTimer deadline(kFrameAnswerTimeoutMs);
    do {
        if (const auto frame = FrameExtents(x, id, extents))
            return frame;
        QThread::msleep(1);
    } while (!deadline.hasExpired());
    return std::nullopt;
}

std::optional<QMargins> CurrentFrame(QWidget& window)
{
    xcb_connection_t* x = Connection();
    if (!x)
        return std::nullopt;
    return FrameExtents(x, xcb_window_t(window.winId()), Atom(x, "_NET_FRAME_EXTENTS"));
}

}  // namespace x11

#else

namespace x11 {

void SkipTaskbarAndPager(QWidget&) {}

std::optional<QMargins> FrameBeforeMapping(QWidget&) { return QMargins(); }

std::optional<QMargins> CurrentFrame(QWidget&) { return std::nullopt; }

}  // namespace x11

#endif
