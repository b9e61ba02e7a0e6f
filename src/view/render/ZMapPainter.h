#pragma once

#include "doc/ZRect.h"
#include "view/render/ZDrawOptions.h"

#include <QColor>
#include <QImage>

class CZovraneDoc;
class QPainter;
class ZTerrainCache;

/// Draws the whole map from the document, in map pixels (1500 x 900), on
/// any painter: the view, printing, print preview and the command-line
/// renderer. Layers, each over the one before: terrain tiles, grey grid,
/// blue US zones 0..3, red GE zones 4..7, flags, highlight dots, unit dots,
/// hypothetical dots. Nothing is blended or anti-aliased. Options add the
/// zones drawn from the file and the labels (ZDrawOptions); the labels'
/// tints and texts are blended.
class ZMapPainter {
public:
    /// Draws the map with its top-left corner at the painter's (0, 0).
    /// Terrain and grid are drawn anew: for a single picture (printing,
    /// the renderer).
    static void Draw(QPainter& painter, const CZovraneDoc& doc, const ZDrawOptions& options = {});
    /// The same with terrain and grid from cache, which its owner tells
    /// of every change of doc's map (ZTerrainCache::MapChanged).
    static void Draw(QPainter& painter, const CZovraneDoc& doc, ZTerrainCache& cache,
                     const ZDrawOptions& options = {});

    /// The map as a 1500 x 900 Format_RGB32 picture.
    static QImage Render(const CZovraneDoc& doc, const ZDrawOptions& options = {});

    /// A border width pixels wide just inside rect (right and bottom one
    /// past the last pixel), four fillRect strips; nothing for an empty
    /// rectangle.
    static void FrameRect(QPainter& painter, const ZRect& rect, const QColor& colour, int width = 1);
    /// A dashed border kFileZoneWidth pixels wide just inside rect: dashes
    /// of kDashLength centred every kDashLength + kGapLength pixels from the
    /// top-left corner (half a dash at the corner); nothing for an empty
    /// rectangle.
    static void DashRect(QPainter& painter, const ZRect& rect, const QColor& colour);

    static constexpr QRgb kUsZoneColour = 0xFF0000FF;    // (0, 0, 255)
    static constexpr QRgb kGeZoneColour = 0xFFFF0000;    // (255, 0, 0)
    static constexpr QRgb kHighlightColour = 0xFF138CF0; // (19, 140, 240)
    static constexpr QRgb kUnitColour = 0xFFFFFF64;      // (255, 255, 100)
    static constexpr QRgb kHypoColour = 0xFFE800E8;      // (232, 0, 232)
    // Labelled dots, in their side's colour (an unknown side keeps the
    // colours above).
    static constexpr QRgb kUsUnitColour = 0xFF2E7BFF; // (46, 123, 255)
    static constexpr QRgb kGeUnitColour = 0xFFF03C3C; // (240, 60, 60)
    static constexpr QRgb kUsHypoColour = 0xFF9CD2FF; // (156, 210, 255)
    static constexpr QRgb kGeHypoColour = 0xFFFFA064; // (255, 160, 100)
    static constexpr int kHighlightDiameter = 14;
    static constexpr int kUnitDiameter = 10;
    static constexpr int kHypoDiameter = 8;
    static constexpr int kFileZoneWidth = 2;
    static constexpr int kDashLength = 8;
    static constexpr int kGapLength = 4;
};
