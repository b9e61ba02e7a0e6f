#include "ZScreenFit.h"

#include <QEvent>
#include <QGuiApplication>
#include <QScreen>
#include <QWidget>
#include <QWindow>

ZScreenFit::ZScreenFit(QWidget& window) : m_window(window) {}

void ZScreenFit::AfterEvent(const QEvent& event)
{
    switch (event.type()) {
    case QEvent::Show:
    case QEvent::Move:
    case QEvent::Resize:
    case QEvent::WindowStateChange:
        Fit();
        break;
    default:
        break;
    }
}

// Qt's sizes are those of the client area, and the window manager's frame
// is known only once it has framed the shown window, so the client size is
// worked out again whenever the frame changes. The size hints keep the user
// from resizing the window while leaving it maximisable: a minimum equal to
// the maximum would make the window manager drop maximise, so there is no
// maximum; the only other sizes the increment of a whole screen allows are
// a whole screen larger, which no drag on the screen can reach.
//
// A Wayland client can neither place its window nor learn what a panel
// takes of the screen, so a window of the screen's size would hang below
// the screen's edge by the panel's height. There the window asks the
// compositor for the usable area instead: it is first shown maximised. A
// restore is then the compositor's to size: asking to be maximised again
// at once races it, and weston leaves a request that comes before the
// restored window is committed unanswered.
void ZScreenFit::Fit()
{
    if (m_window.windowState() & (Qt::WindowMinimized | Qt::WindowMaximized | Qt::WindowFullScreen))
        return;
    if (QGuiApplication::platformName().startsWith(QLatin1String("wayland"))) {
        if (!m_window.isVisible())
            m_window.setWindowState(m_window.windowState() | Qt::WindowMaximized);
        return;
    }
    const QScreen* screen = QGuiApplication::primaryScreen();
    if (!screen)
        return;
    const QMargins margins = m_window.windowHandle() ? m_window.windowHandle()->frameMargins() : QMargins();
    if (m_fittedMargins == margins)
        return;
    m_fittedMargins = margins;
    const QSize outer = screen->size();
    const QSize client = outer.shrunkBy(margins);
    m_window.setMinimumSize(client);
    m_window.setBaseSize(client);
    m_window.setSizeIncrement(outer);
    m_window.resize(client);
    // A window of the screen's size fits on it only at its corner.
    m_window.move(screen->geometry().topLeft());
}
