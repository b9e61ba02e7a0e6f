#include "ZBackgroundPicture.h"

#include <QPaintEvent>
#include <QPainter>

ZBackgroundPicture::ZBackgroundPicture(QWidget* parent) : QWidget(parent) {}

void ZBackgroundPicture::SetPicture(QImage picture)
{
    m_picture = std::move(picture);
    if (!m_picture.isNull())
        resize(m_picture.size());
    update();
}

QSize ZBackgroundPicture::sizeHint() const
{
    return m_picture.isNull() ? QWidget::sizeHint() : m_picture.size();
}

void ZBackgroundPicture::paintEvent(QPaintEvent* event)
{
    if (m_picture.isNull())
        return;
    // Qt spreads the drawing or converting of a large palette picture over
    // a pool of eight threads; in bands of fewer than 65536 pixels it stays
    // on this thread, and each band goes to the screen as a plain copy.
    constexpr int kBandPixels = 65536;
    QPainter painter(this);
    for (const QRect& exposed : event->region()) {
        const QRect rect = exposed & m_picture.rect();
        if (rect.isEmpty())
            continue;
        const int bandRows = qMax(1, kBandPixels / rect.width());
        for (int top = rect.top(); top <= rect.bottom(); top += bandRows) {
            const QRect band(rect.left(), top, rect.width(), qMin(bandRows, rect.bottom() + 1 - top));
            painter.drawImage(band.topLeft(), m_picture.copy(band).convertToFormat(QImage::Format_RGB32));
        }
    }
}
