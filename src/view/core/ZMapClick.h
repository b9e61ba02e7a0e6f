#pragma once

#include "ZPressOutcome.h"

class CZovraneDoc;
class ZMapClickHost;

/// Handles a left press at map point (mapX, mapY) (client point plus scroll
/// position): selects the grid cell, shows it, and lets every armed edit
/// mode consume it in order: flag placing, flag clearing, zones 0..7, unit
/// placement, hypothetical placement. Returns what the press completed.
ZPressOutcome OnMapPress(CZovraneDoc& doc, ZMapClickHost& host, int mapX, int mapY);
