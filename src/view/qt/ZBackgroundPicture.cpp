/*
 * Shows one image unscaled from the widget's top-left corner, repainting only exposed parts.
 */
#include "ZBackgroundPicture.h"

#include <QPaintEvent>
#include <QPainter>

ZBackgroundPicture::ZBackgroundPicture(QWidget* parent) : QWidget(parent) {}

void ZBackgroundPicture::SetPicture(QImage picture)
{
    m_picture = std::move(picture);
    if (!m_picture.isNull())
        resize(m_picture.size());
    // Needed even after resize(), which does nothing when the new picture has the old size.
    update();
}

QSize ZBackgroundPicture::sizeHint() const
{
    return m_picture.isNull() ? QWidget::sizeHint() : m_picture.size();
}

void ZBackgroundPicture::paintEvent(QPaintEvent* event)
{
    // A null picture leaves the widget unpainted.
    if (m_picture.isNull())
        return;
    QPainter painter(this);
    for (const QRect& rect : event->region())
        painter.drawImage(rect.topLeft(), m_picture, rect);
}
