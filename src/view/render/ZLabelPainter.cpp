/*
 * Collects the labelled map's texts from the document, works out where each one lies at a zoom and
 * paints them, as separate steps that pass plain vectors along and keep no state. Labels gives
 * anchors in map pixels, Boxes turns them into screen rectangles, and DrawTexts pairs the two
 * vectors by index, so neither may be filtered or reordered alone between the calls. TintZones
 * stands apart: it has to run before the frames and dots, or it would colour them too.
 */
#include "ZLabelPainter.h"

#include "check/core/ZCheckLabels.h"
#include "doc/ZWindows1252.h"
#include "doc/ZovraneDoc.h"
#include "view/core/ZMarkerLabels.h"
#include "view/render/ZMapPainter.h"

#include <QFontMetrics>
#include <QPainter>
#include <QString>

#include <algorithm>
#include <cmath>

using namespace ZGeometry;

namespace {
// Box adds this on both sides of the text and DrawTexts starts the text this far in, so both must
// use the same value.
constexpr int kPad = 2;

// The slot numbers of the units in each cell whose dot is drawn, placed
// off the dot's centre (the marker point) by offset.
template <class Marker>
void AddSlotNumbers(std::vector<ZMapLabel>& labels, const CZovraneDoc& doc, const Marker (&markers)[kGridCellCount],
                    bool hypothetical, QPoint offset)
{
    const ZMarkerLabels::Cells cells = ZMarkerLabels::Units(doc, hypothetical);
    for (int k = 0; k < kGridCellCount; ++k) {
        const std::string& numbers = cells[std::size_t(k)].numbers;
        const Marker& m = markers[k];
        // The same test as for drawing the dots, so that no number stands without its dot.
        if (m.shown == 1 && !numbers.empty())
            labels.push_back({QString::fromStdString(numbers), QPoint(m.x, m.y), offset, ZMapLabel::kMiddleLeft, true});
    }
}
} // namespace

QString ZLabelPainter::FlagText(const CZovraneDoc& doc, int cell)
{
    // QString::fromStdString reads UTF-8, so the Windows-1252 bytes are converted first; accented
    // letters would be garbled otherwise.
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

void ZLabelPainter::TintZones(QPainter& painter, const ZShownZone::Zones& zones)
{
    for (int z = 0; z < kZoneCount; ++z) {
        const ZShownZone& zone = zones[std::size_t(z)];
        if (!zone.Shown())
            continue;
        const ZRect& r = zone.rect;
        QColor tint = QColor::fromRgb(z < 4 ? ZMapPainter::kUsZoneColour : ZMapPainter::kGeZoneColour);
        tint.setAlpha(kTintAlpha);
        painter.fillRect(r.left, r.top, r.right - r.left, r.bottom - r.top, tint);
    }
}

std::vector<ZMapLabel> ZLabelPainter::Labels(const CZovraneDoc& doc, const ZShownZone::Zones& zones)
{
    std::vector<ZMapLabel> labels;
    for (int z = 0; z < kZoneCount; ++z) {
        const ZShownZone& zone = zones[std::size_t(z)];
        if (zone.Shown())
            labels.push_back({QString::fromStdString(ZCheckLabels::ZoneName(z)), QPoint(zone.rect.left, zone.rect.top),
                              QPoint(3, 3)});
    }
    // Above the flag image, centred on it.
    for (int k = 0; k < kGridCellCount; ++k) {
        const FlagCell& flag = doc.m_flagCells[k];
        if (flag.hasFlag == 1)
            labels.push_back(
                {FlagText(doc, k), QPoint(flag.x + kFlagWidth / 2, flag.y), QPoint(0, -1), ZMapLabel::kBottomCentre});
    }
    // Right of a unit dot; below a hypothetical one, which shares its point.
    AddSlotNumbers(labels, doc, doc.m_unitMarkers.Get(), false, QPoint(ZMapPainter::kHighlightDiameter / 2 + 1, 0));
    AddSlotNumbers(labels, doc, doc.m_hypoMarkers.Get(), true,
                   QPoint(-ZMapPainter::kHypoDiameter, ZMapPainter::kHighlightDiameter));
    // An empty text would still get a box of 2 * kPad = 4 pixels' width, seen as a dark sliver,
    // for instance above a flag without names.
    std::erase_if(labels, [](const ZMapLabel& label) { return label.text.isEmpty(); });
    return labels;
}

QRect ZLabelPainter::Box(const ZMapLabel& label, const QFontMetrics& metrics, double factor)
{
    // An anchor at 100 with offset 3 lands at 206 at factor 2 (200 + 6), but at 53 at factor 0.5
    // (50 + 3).
    const double grow = std::max(factor, 1.0);
    const int x = int(std::lround(label.anchor.x() * factor + label.offset.x() * grow));
    const int y = int(std::lround(label.anchor.y() * factor + label.offset.y() * grow));
    const QRect box(0, 0, metrics.horizontalAdvance(label.text) + 2 * kPad, metrics.height());
    switch (label.align) {
    case ZMapLabel::kBottomCentre:
        return box.translated(x - box.width() / 2, y - box.height());
    case ZMapLabel::kMiddleLeft:
        return box.translated(x, y - box.height() / 2);
    case ZMapLabel::kTopLeft:
        break;
    }
    return box.translated(x, y);
}

std::vector<QRect> ZLabelPainter::Boxes(const std::vector<ZMapLabel>& labels, double factor)
{
    const QFontMetrics metrics(Font());
    std::vector<QRect> boxes;
    boxes.reserve(labels.size());
    // A label left out still takes its place as a null rectangle, which keeps the indices in step
    // with labels. At exactly kMinSlotNumberFactor the numbers are still shown.
    for (const ZMapLabel& label : labels)
        boxes.push_back(label.slotNumbers && factor < kMinSlotNumberFactor ? QRect() : Box(label, metrics, factor));
    return boxes;
}

void ZLabelPainter::DrawTexts(QPainter& painter, const std::vector<ZMapLabel>& labels,
                              const std::vector<QRect>& boxes, const QRect& within)
{
    painter.save();
    painter.setFont(Font());
    painter.setRenderHint(QPainter::TextAntialiasing, true);
    painter.setPen(QColor::fromRgba(kTextColour));
    const int ascent = QFontMetrics(painter.font()).ascent();
    const QColor boxColour = QColor::fromRgba(kBoxColour);
    for (std::size_t i = 0; i < labels.size() && i < boxes.size(); ++i) {
        const QRect& box = boxes[i];
        // The null test comes first because a null within lets every other box through.
        if (box.isNull() || (!within.isNull() && !box.intersects(within)))
            continue;
        painter.fillRect(box, boxColour);
        // drawText takes the baseline, not the top of the text, hence the ascent.
        painter.drawText(box.left() + kPad, box.top() + ascent, labels[i].text);
    }
    painter.restore();
}
