#pragma once

#include <QMargins>

#include <optional>

class QEvent;
class QWidget;

/// Keeps a top-level window's outer size (title bar and frame included) that
/// of the primary screen, lying on it, and out of the user's reach to
/// resize while it stays maximisable. On Wayland the window is first shown
/// maximised instead, which the compositor makes the screen less its panels.
class ZScreenFit {
public:
    /// window must outlive this object.
    explicit ZScreenFit(QWidget& window);

    /// Fits the window again after it handled event, when the event may have
    /// changed the window manager's frame (show, move, resize, state change).
    void AfterEvent(const QEvent& event);
    /// Fits the window now.
    void Fit();

private:
    QWidget& m_window;
    /// The window manager's frame the client size was last fitted to; none
    /// before the first fitting.
    std::optional<QMargins> m_fittedMargins;
};
