#pragma once

#include <QObject>
#include <QStringList>

class QWidget;

/// Takes files dropped on a window from a file manager, anywhere in it: a
/// drag of local files only, as a copy or a link, never as a move. A
/// control of the window that takes drops of its own (a text field would
/// take the paths as text) leaves a drag of files to the window.
class ZFileDrop : public QObject {
    Q_OBJECT

public:
    /// Makes window accept drops; a child of it.
    explicit ZFileDrop(QWidget& window);
    ~ZFileDrop() override;

signals:
    /// The dropped files' paths, in the order the drag carried them.
    void filesDropped(const QStringList& paths);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QWidget& m_window;
};
