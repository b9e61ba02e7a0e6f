#pragma once

#include "doc/ZGeometry.h"

#include <QColor>
#include <QImage>
#include <QPoint>
#include <QSize>

#include <cmath>
#include <utility>

/// What the map view is to show of map at factor, scrolled by scroll: below
/// 100 % the map shrunk smoothly to its size on screen, from 100 % on each
/// viewport pixel the map pixel under its centre; the surround beside it.
class ScaledMap {
public:
    ScaledMap(const QImage& map, double factor, QPoint scroll)
        : m_map(map), m_dFactor(factor), m_scroll(scroll),
          m_size(int(std::lround(ZGeometry::kMapWidth * factor)), int(std::lround(ZGeometry::kMapHeight * factor)))
    {
        if (factor < 1)
            m_scaled = map.scaled(m_size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    }

    /// Whether viewport pixel (x, y) may show pixel.
    bool Shows(int x, int y, QRgb pixel) const
    {
        if (x + m_scroll.x() >= m_size.width() || y + m_scroll.y() >= m_size.height())
            return pixel == kSurround.rgb();
        if (m_dFactor < 1)
            return pixel == m_scaled.pixel(x + m_scroll.x(), y + m_scroll.y());
        const auto [left, right] = Sources(x, m_scroll.x());
        const auto [top, bottom] = Sources(y, m_scroll.y());
        for (const int mx : {left, right})
            for (const int my : {top, bottom})
                if (mx >= 0 && my >= 0 && pixel == m_map.pixel(mx, my))
                    return true;
        return false;
    }

    static inline const QColor kSurround{64, 64, 64};

private:
    // The map pixels a viewport pixel may show on one axis: the one under
    // its centre, or either of two when the centre lies on the edge between
    // them.
    std::pair<int, int> Sources(int viewport, int scroll) const
    {
        const double map = (viewport + scroll + 0.5) / m_dFactor;
        const double edge = std::round(map);
        if (std::abs(map - edge) < 1e-9)
            return {int(edge) - 1, int(edge)};
        return {int(std::floor(map)), int(std::floor(map))};
    }

    const QImage& m_map;
    double m_dFactor;
    QPoint m_scroll;
    QSize m_size;
    QImage m_scaled;
};
