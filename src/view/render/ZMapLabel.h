#pragma once

#include <QPoint>
#include <QString>

/// One text of the labelled map and where it stands by its marker
/// (ZLabelPainter::Box places it at a zoom).
struct ZMapLabel {
    /// Which point of the text's box lies at its place: the top-left
    /// corner, the middle of the bottom edge, the middle of the left edge.
    enum Align { kTopLeft, kBottomCentre, kMiddleLeft };

    QString text;
    QPoint anchor; ///< the marker's point, map pixels
    QPoint offset; ///< from the anchor to the place, in screen pixels at 100 %
    Align align = kTopLeft;
    bool slotNumbers = false; ///< the numbers by a unit or hypothetical dot
};
