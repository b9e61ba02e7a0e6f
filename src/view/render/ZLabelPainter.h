#pragma once

#include "view/core/ZShownZone.h"
#include "view/render/ZMapLabel.h"

#include <QColor>
#include <QFont>
#include <QRect>
#include <QString>

#include <vector>

class CZovraneDoc;
class QFontMetrics;
class QPainter;

/// The labelled map's tints and texts, over ZMapPainter's drawing: each
/// zone shown filled lightly in its side's colour and named in its top-left
/// corner ("US 1"), each flag's victory locations named above it, each unit
/// dot's slot numbers right of it and each hypothetical dot's below it.
/// Texts are white on a dark box, readable on any terrain; names from the
/// files are Windows-1252. The texts keep their size on screen at every
/// zoom: only where they stand follows the map.
class ZLabelPainter {
public:
    /// The light fill of every zone shown, under the frames.
    static void TintZones(QPainter& painter, const ZShownZone::Zones& zones);

    /// The zones' names, the flags' names and the slot numbers, in the
    /// order they are drawn.
    static std::vector<ZMapLabel> Labels(const CZovraneDoc& doc, const ZShownZone::Zones& zones);
    /// Where label's box lies on the map scaled by factor, in screen pixels
    /// from the map's corner: its place is the anchor scaled, plus the
    /// offset, which grows with the dots above 100 % and stays below, so
    /// that a text stays clear of its dot and by it.
    static QRect Box(const ZMapLabel& label, const QFontMetrics& metrics, double factor);
    /// The box of each of labels at factor; a null rectangle for one left
    /// out there (slot numbers below kMinSlotNumberFactor).
    static std::vector<QRect> Boxes(const std::vector<ZMapLabel>& labels, double factor);
    /// Draws each of labels in its box (Boxes), the painter's (0, 0) being
    /// the map's corner on screen; only those whose box meets within (null:
    /// all).
    static void DrawTexts(QPainter& painter, const std::vector<ZMapLabel>& labels, const std::vector<QRect>& boxes,
                          const QRect& within = QRect());

    /// The label above the flag in cell: the names of the victory
    /// locations standing there, read as Windows-1252.
    static QString FlagText(const CZovraneDoc& doc, int cell);

    /// The font of every label: a fixed pixel size, so that the labels are
    /// as large on every screen, printer-free picture and renderer run.
    static QFont Font();

    static constexpr int kTintAlpha = 48;
    static constexpr QRgb kTextColour = 0xFFFFFFFF;
    static constexpr QRgb kBoxColour = 0xB4000000; // black at alpha 180
    static constexpr int kFontPixels = 11;
    /// Below this zoom a cell is too narrow for a number beside its dot
    /// without covering the next cell's: the slot numbers are left out,
    /// the few zone and flag names stay.
    static constexpr double kMinSlotNumberFactor = 0.5;
};
