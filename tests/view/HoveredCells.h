#pragma once

#include "view/qt/CZovraneView.h"

#include <QObject>
#include <QString>

#include <vector>

/// One hover the map view told of: a cell and its text, or cell -1 with no
/// text when the hover left the map.
struct Hovered {
    int cell;
    QString text;
    bool operator==(const Hovered&) const = default;
};

/// Records into hovered each hover view tells of, in order.
inline void RecordHovers(CZovraneView& view, std::vector<Hovered>& hovered)
{
    QObject::connect(&view, &CZovraneView::cellHovered,
                     [&hovered](int cell, const QString& text) { hovered.push_back({cell, text}); });
    QObject::connect(&view, &CZovraneView::hoverLeft, [&hovered] { hovered.push_back({-1, QString()}); });
}
