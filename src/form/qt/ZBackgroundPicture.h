#pragma once

#include <QImage>
#include <QWidget>

/// A picture lying under a form's controls. It keeps the picture in the
/// format it was decoded in (the form backgrounds are 8-bit palette
/// pictures, a quarter of the memory of a pixmap in the screen's format)
/// and draws only the parts a repaint asks for, converting them on the way.
class ZBackgroundPicture : public QWidget {
    Q_OBJECT

public:
    explicit ZBackgroundPicture(QWidget* parent = nullptr);

    /// Shows picture and takes its size; a null picture leaves the size as it is.
    void SetPicture(QImage picture);
    const QImage& Picture() const { return m_picture; }

    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QImage m_picture;
};
