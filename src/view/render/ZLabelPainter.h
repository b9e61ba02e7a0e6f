#pragma once

#include "doc/ZGeometry.h"
#include "view/core/ZShownZone.h"

#include <QColor>
#include <QFont>
#include <QString>

class CZovraneDoc;
class QPainter;

/// The labelled map's tints and texts, over ZMapPainter's drawing: each
/// zone shown filled lightly in its side's colour and named in its top-left
/// corner ("US 1"), each flag's victory locations named above it, each unit
/// dot's slot numbers right of it and each hypothetical dot's below it.
/// Texts are white on a dark box, readable on any terrain; names from the
/// files are Windows-1252.
class ZLabelPainter {
public:
    /// The light fill of every zone shown, under the frames.
    static void TintZones(QPainter& painter, const ZShownZone (&zones)[ZGeometry::kZoneCount]);
    /// The zones' names, the flags' names and the slot numbers.
    static void DrawTexts(QPainter& painter, const CZovraneDoc& doc, const ZShownZone (&zones)[ZGeometry::kZoneCount]);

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
};
