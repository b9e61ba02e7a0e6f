#pragma once

#include <QObject>
#include <QPointer>

#include <array>

class QWidget;

/// Which of the frame's three panes is active: the one last clicked, or
/// reached with the keyboard focus, F6 or Shift+F6. A pane made active
/// gets the focus back on the control of it that had the focus last.
class ZPaneFocus : public QObject {
    Q_OBJECT

public:
    static constexpr int kPaneCount = 3;

    /// A pane is the widget that holds it in the window (a press anywhere in
    /// it makes it active) and the widget the focus goes into. Both must
    /// outlive this object; starts with pane 0 active.
    struct Pane {
        QWidget* area = nullptr;
        QWidget* focusRoot = nullptr;
    };
    explicit ZPaneFocus(const std::array<Pane, kPaneCount>& panes);
    ~ZPaneFocus() override;

    int ActivePane() const { return m_nActivePane; }
    /// Makes pane the active one; with giveFocus the keyboard focus moves
    /// into it too: to the control of that pane that had it last, or, the
    /// first time, to its first text field (the pane itself without one).
    void SetActivePane(int pane, bool giveFocus = true);
    /// F6 and Shift+F6: the next or previous pane, with the focus.
    void NextPane();
    void PrevPane();

signals:
    /// The active pane was set, or changed with a click or the focus.
    void activePaneChanged(int pane);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void OnFocusChanged(QWidget* now);
    int PaneOf(const QWidget* widget) const;
    QWidget* FocusTarget(int pane) const;

    std::array<Pane, kPaneCount> m_panes;
    /// The control of each pane that last had the keyboard focus.
    std::array<QPointer<QWidget>, kPaneCount> m_lastFocus{};
    int m_nActivePane = 0;
};
