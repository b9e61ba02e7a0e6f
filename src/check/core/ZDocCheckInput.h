#pragma once

#include "check/core/ZCheckInput.h"

class CZovraneDoc;

/// The check's input for the editor, from the document alone: the zones
/// switched on, and the name and map name fields as SAVE would write them
/// (the game's Windows-1252 bytes, a character without one as "?"), with
/// the map loaded into the view.
ZCheckInput CheckInputOf(const CZovraneDoc& doc);
