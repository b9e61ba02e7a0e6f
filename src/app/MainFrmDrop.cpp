// Files dropped on the frame from a file manager.
#include "MainFrm.h"

#include <QDragEnterEvent>
#include <QDropEvent>
#include <QMimeData>
#include <QUrl>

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

void CMainFrame::dragEnterEvent(QDragEnterEvent* event)
{
    if (!TakeAsCopy(event))
        event->ignore();
}

void CMainFrame::dragMoveEvent(QDragMoveEvent* event)
{
    if (!TakeAsCopy(event))
        event->ignore();
}

void CMainFrame::dropEvent(QDropEvent* event)
{
    if (!TakeAsCopy(event)) {
        event->ignore();
        return;
    }
    emit filesDropped(LocalFiles(event->mimeData()));
}

bool CMainFrame::TakeFileDrag(QObject* watched, QEvent* event)
{
    const QEvent::Type type = event->type();
    if (type != QEvent::DragEnter && type != QEvent::DragMove && type != QEvent::Drop)
        return false;
    auto* widget = qobject_cast<QWidget*>(watched);
    auto* drop = static_cast<QDropEvent*>(event);
    if (!widget || widget == this || !isAncestorOf(widget) || LocalFiles(drop->mimeData()).isEmpty())
        return false;
    if (type == QEvent::Drop)
        dropEvent(drop);
    else
        dragMoveEvent(static_cast<QDragMoveEvent*>(event)); // a drag enter is a drag move too
    return true;
}
