#include "ZLabelPainter.h"

#include "check/core/ZCheckLabels.h"
#include "doc/ZWindows1252.h"
#include "doc/ZovraneDoc.h"
#include "view/core/ZMarkerLabels.h"
#include "view/render/ZMapPainter.h"

#include <QFontMetrics>
#include <QPainter>
#include <QString>

using namespace ZGeometry;

namespace {
constexpr int kPad = 2;

// text on its box, the box's top-left corner at (x, y); centred on x when
// centred.
void DrawLabel(QPainter& painter, const QFontMetrics& metrics, const QString& text, int x, int y,
               bool centred = false)
{
    if (text.isEmpty())
        return;
    const QRect box(0, 0, metrics.horizontalAdvance(text) + 2 * kPad, metrics.height());
    const QRect at = box.translated(centred ? x - box.width() / 2 : x, y);
    painter.fillRect(at, QColor::fromRgba(ZLabelPainter::kBoxColour));
    painter.setPen(QColor::fromRgba(ZLabelPainter::kTextColour));
    painter.drawText(at.left() + kPad, at.top() + metrics.ascent(), text);
}

// The slot numbers of the units in each cell whose dot is drawn, placed
// off the dot's centre (the marker point) by (dx, dy).
template <class Marker>
void DrawSlotNumbers(QPainter& painter, const QFontMetrics& metrics, const CZovraneDoc& doc,
                     const Marker (&markers)[kGridCellCount], bool hypothetical, int dx, int dy)
{
    const ZMarkerLabels::Cells cells = ZMarkerLabels::Units(doc, hypothetical);
    for (int k = 0; k < kGridCellCount; ++k) {
        const std::string& numbers = cells[std::size_t(k)].numbers;
        const Marker& m = markers[k];
        if (m.shown == 1 && !numbers.empty())
            DrawLabel(painter, metrics, QString::fromStdString(numbers), m.x + dx, m.y + dy - metrics.height() / 2);
    }
}
} // namespace

QString ZLabelPainter::FlagText(const CZovraneDoc& doc, int cell)
{
    return QString::fromStdString(ZWindows1252::ToUtf8(ZMarkerLabels::FlagNames(doc, cell)));
}

QFont ZLabelPainter::Font()
{
    QFont font(QStringLiteral("DejaVu Sans"));
    font.setStyleHint(QFont::SansSerif);
    font.setPixelSize(kFontPixels);
    font.setBold(true);
    return font;
}

void ZLabelPainter::TintZones(QPainter& painter, const ZShownZone (&zones)[kZoneCount])
{
    for (int z = 0; z < kZoneCount; ++z) {
        if (!zones[z].Shown())
            continue;
        const ZRect& r = zones[z].rect;
        QColor tint = QColor::fromRgb(z < 4 ? ZMapPainter::kUsZoneColour : ZMapPainter::kGeZoneColour);
        tint.setAlpha(kTintAlpha);
        painter.fillRect(r.left, r.top, r.right - r.left, r.bottom - r.top, tint);
    }
}

void ZLabelPainter::DrawTexts(QPainter& painter, const CZovraneDoc& doc, const ZShownZone (&zones)[kZoneCount])
{
    painter.save();
    painter.setFont(Font());
    painter.setRenderHint(QPainter::TextAntialiasing, true);
    const QFontMetrics metrics(painter.font());
    for (int z = 0; z < kZoneCount; ++z)
        if (zones[z].Shown())
            DrawLabel(painter, metrics, QString::fromStdString(ZCheckLabels::ZoneName(z)), zones[z].rect.left + 3,
                      zones[z].rect.top + 3);
    // Above the flag image, centred on it.
    for (int k = 0; k < kGridCellCount; ++k) {
        const FlagCell& flag = doc.m_flagCells[k];
        if (flag.hasFlag == 1)
            DrawLabel(painter, metrics, FlagText(doc, k), flag.x + kFlagWidth / 2, flag.y - metrics.height() - 1,
                      true);
    }
    // Right of a unit dot; below a hypothetical one, which shares its point.
    DrawSlotNumbers(painter, metrics, doc, doc.m_unitMarkers.Get(), false, ZMapPainter::kHighlightDiameter / 2 + 1, 0);
    DrawSlotNumbers(painter, metrics, doc, doc.m_hypoMarkers.Get(), true, -ZMapPainter::kHypoDiameter,
                    ZMapPainter::kHighlightDiameter);
    painter.restore();
}
