#pragma once

/// What ZMapPainter::Draw adds to the plain map of zones, flags and dots. The
/// default is that drawing alone (printing, print preview, the renderer
/// without --labels).
struct ZDrawOptions {
    /// Zones the scenario file will hold but whose rectangle draws nothing,
    /// as dashed frames in their side's colour (ZShownZone).
    bool fileZones = false;
    /// Markers with what they stand for: zones tinted with their name, flags
    /// with their victory locations' names, dots in their side's colour
    /// with their slot numbers.
    bool labels = false;
    /// With labels: their texts too. Off, the tints and the side's dots
    /// only: the zoomed view draws the texts itself, after scaling, at their
    /// size on screen (ZMapPicture).
    bool labelTexts = true;

    bool operator==(const ZDrawOptions&) const = default;

    /// The map view's drawing, with or without the labels.
    static constexpr ZDrawOptions Screen(bool labels) { return ZDrawOptions{true, labels}; }
};
