#pragma once

class CZovraneDoc;
class ZMapClickHost;

/// Handles a left press at map point (mapX, mapY) (client point plus scroll
/// position): selects the grid cell, shows it, and lets every armed edit
/// mode consume it in order: flag placing, flag clearing, zones 0..7, unit
/// placement, hypothetical placement.
void OnMapPress(CZovraneDoc& doc, ZMapClickHost& host, int mapX, int mapY);
