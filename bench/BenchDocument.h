#pragma once

#include <memory>
#include <string>

class CZovraneDoc;

/// The bytes of a full map file: 8 header lines, 45 rows of 75 tile numbers
/// spread over the atlas, one trailer line. Each variant gives a different
/// tile in every cell.
std::string FullMapFileBytes(int variant = 0);

/// Fills doc as a designer's finished work looks: all eight zones captured,
/// 15 flags with their victory locations, units of 180 slots placed in 180
/// grid cells (three positions each, one for the hypothetical sections),
/// the picked unit's cells highlighted. Leaves the map cells alone.
void FillBusyDocument(CZovraneDoc& doc);

/// A document after Load Map read map file variant `variant` (the reset,
/// then the reader) and the designer's work of FillBusyDocument.
std::unique_ptr<CZovraneDoc> LoadedBusyDocument(int variant = 0);

/// Empty when doc holds what FillBusyDocument and a map file promise (eight
/// drawable zones, 15 flags, dots in 180 cells, no empty map cell); else
/// what is missing, so a benchmark never times a picture with less in it.
std::string BusyDocumentProblem(const CZovraneDoc& doc);
