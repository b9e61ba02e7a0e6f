#include "ZFileDrop.h"

#include <QApplication>
#include <QDragMoveEvent>
#include <QDropEvent>
#include <QMimeData>
#include <QUrl>
#include <QWidget>

namespace {
// The local files a drag carries; none when it carries anything else as
// well (an address on the web): such a drag is refused whole.
QStringList LocalFiles(const QMimeData* mime)
{
    if (!mime || !mime->hasUrls())
        return {};
    QStringList files;
    for (const QUrl& url : mime->urls()) {
        if (!url.isLocalFile())
            return {};
        files << url.toLocalFile();
    }
    return files;
}

// Takes a drag of files as a copy or a link, never as a move: after a move
// the file manager would remove the files it dropped. False when the drag
// is refused.
bool TakeAsCopy(QDropEvent* event)
{
    if (LocalFiles(event->mimeData()).isEmpty())
        return false;
    if (event->possibleActions() & Qt::CopyAction)
        event->setDropAction(Qt::CopyAction);
    else if (event->possibleActions() & Qt::LinkAction)
        event->setDropAction(Qt::LinkAction);
    else
        return false;
    event->accept();
    return true;
}
} // namespace

ZFileDrop::ZFileDrop(QWidget& window) : QObject(&window), m_window(window)
{
    window.setAcceptDrops(true);
    // The window's own drags and those over its controls all pass here.
    qApp->installEventFilter(this);
}

ZFileDrop::~ZFileDrop()
{
    qApp->removeEventFilter(this);
}

bool ZFileDrop::eventFilter(QObject* watched, QEvent* event)
{
    const QEvent::Type type = event->type();
    if (type != QEvent::DragEnter && type != QEvent::DragMove && type != QEvent::Drop)
        return false;
    auto* widget = qobject_cast<QWidget*>(watched);
    if (!widget || (widget != &m_window && !m_window.isAncestorOf(widget)))
        return false;
    auto* drop = static_cast<QDropEvent*>(event);
    if (widget != &m_window && LocalFiles(drop->mimeData()).isEmpty())
        return false; // a control's own drag, text say
    if (!TakeAsCopy(drop)) {
        event->ignore();
        return true;
    }
    if (type == QEvent::Drop)
        emit filesDropped(LocalFiles(drop->mimeData()));
    return true;
}
