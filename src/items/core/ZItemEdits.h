#pragma once

#include <string_view>

class CZovraneDoc;

/// The edits the Placed Items list makes, each on the document alone. Each
/// returns false and changes nothing when it does not apply.
namespace ZItemEdits {
/// Whether a flag is being placed or cleared: the map's next press fills
/// or empties a victory location.
bool IsFlagArmed(const CZovraneDoc& doc);

/// Whether slot (0..29) of section (0..5) is being placed on the map.
bool IsPlacing(const CZovraneDoc& doc, int section, int slot);

/// Deletes victory location v (0..14), which must not be empty: the later
/// ones move up one, the last becomes empty ("None", "0", "0", "0"), and a
/// location counted as placed counts one fewer placed and one more left.
/// Its flag mark goes unless another location still names its cell. Not
/// while a flag is being placed or cleared (the press would fill or empty
/// the location counted before the move).
bool DeleteVictory(CZovraneDoc& doc, int v);

/// Takes back every placed position of slot in section (0..5) that holds a
/// unit: all three back to "-2", "-2", cell 0. The dot of each cell it
/// stood on goes (with its highlight) unless another unit of the same kind
/// (unit or hypothetical) still stands there. Not while that slot is being
/// placed, nor when none of its positions is placed.
bool ClearUnitPositions(CZovraneDoc& doc, int section, int slot);

/// Renames victory location v, which must not be empty. name is the
/// Windows-1252 bytes the victory dialog accepts: at most 25, none of them
/// a control character.
bool SetVictoryName(CZovraneDoc& doc, int v, std::string_view name);

/// Gives victory location v, which must not be empty, points 0..100.
bool SetVictoryPoints(CZovraneDoc& doc, int v, unsigned points);
} // namespace ZItemEdits
