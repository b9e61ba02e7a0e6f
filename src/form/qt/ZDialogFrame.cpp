#include "ZDialogFrame.h"

#include <QByteArray>
#include <QDialog>
#include <QEvent>
#include <QGuiApplication>

#include <xcb/xcb.h>

#include <cstdlib>
#include <cstring>
#include <memory>

namespace {
template <class T>
using XcbReply = std::unique_ptr<T, decltype(&std::free)>;

/// The reply to a request (nullptr when it failed), taken with its error
/// so that a failed request (a window gone meanwhile) stays quiet.
template <class T, class Cookie, class Fetch>
XcbReply<T> Reply(xcb_connection_t* connection, Cookie cookie, Fetch fetch)
{
    xcb_generic_error_t* error = nullptr;
    XcbReply<T> reply(fetch(connection, cookie, &error), &std::free);
    std::free(error);
    return reply;
}

xcb_atom_t Atom(xcb_connection_t* connection, const char* name)
{
    const auto reply = Reply<xcb_intern_atom_reply_t>(
        connection, xcb_intern_atom(connection, 0, uint16_t(qstrlen(name)), name), &xcb_intern_atom_reply);
    return reply ? reply->atom : xcb_atom_t(XCB_ATOM_NONE);
}

/// The bytes of property on window when it has the given type.
QByteArray Property(xcb_connection_t* connection, xcb_window_t window, xcb_atom_t property, xcb_atom_t type)
{
    const auto reply = Reply<xcb_get_property_reply_t>(
        connection, xcb_get_property(connection, 0, window, property, type, 0, 256), &xcb_get_property_reply);
    if (!reply || reply->type != type)
        return {};
    return QByteArray(static_cast<const char*>(xcb_get_property_value(reply.get())),
                      xcb_get_property_value_length(reply.get()));
}

/// Whether the window manager of window's screen is openbox, by the name
/// on the check window it puts on the root window.
bool ManagedByOpenbox(xcb_connection_t* connection, xcb_window_t window)
{
    const auto tree =
        Reply<xcb_query_tree_reply_t>(connection, xcb_query_tree(connection, window), &xcb_query_tree_reply);
    if (!tree)
        return false;
    const QByteArray check =
        Property(connection, tree->root, Atom(connection, "_NET_SUPPORTING_WM_CHECK"), XCB_ATOM_WINDOW);
    if (check.size() != sizeof(xcb_window_t))
        return false;
    xcb_window_t manager = 0;
    std::memcpy(&manager, check.constData(), sizeof manager);
    return Property(connection, manager, Atom(connection, "_NET_WM_NAME"), Atom(connection, "UTF8_STRING"))
           == "Openbox";
}

/// Under openbox, declares window a torn-off window. A window manager reads
/// the type when the window is mapped.
void DeclareTornOff(xcb_window_t window)
{
    // Only on an X server: the offscreen platform may offer the interface
    // without a connection.
    const auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    xcb_connection_t* connection = x11 ? x11->connection() : nullptr;
    if (!connection || QGuiApplication::platformName() != QLatin1String("xcb")
        || !ManagedByOpenbox(connection, window))
        return;
    const xcb_atom_t type = Atom(connection, "_NET_WM_WINDOW_TYPE_MENU");
    xcb_change_property(connection, XCB_PROP_MODE_REPLACE, window, Atom(connection, "_NET_WM_WINDOW_TYPE"),
                        XCB_ATOM_ATOM, 32, 1, &type);
    xcb_flush(connection);
}
} // namespace

void ZDialogFrame::Apply(QDialog* dialog)
{
    dialog->setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint
                           | Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint);
    dialog->installEventFilter(new ZDialogFrame(dialog));
}

bool ZDialogFrame::eventFilter(QObject* watched, QEvent* event)
{
    // The show event comes after the native window is made and before it is
    // mapped; one from the window system comes after.
    if (event->type() == QEvent::Show && !event->spontaneous())
        DeclareTornOff(static_cast<QWidget*>(watched)->winId());
    return false;
}
