#pragma once

#include <string>

class CZovraneDoc;

/// The bytes of a full map file: 8 header lines, 45 rows of 75 tile numbers
/// spread over the atlas, one trailer line.
std::string FullMapFileBytes();

/// Fills doc as a designer's finished work looks: every zone captured, 15
/// flags with their victory locations, units in 180 slots placed on the map.
void FillBusyDocument(CZovraneDoc& doc);
