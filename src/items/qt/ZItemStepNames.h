#pragma once

#include <QString>

#include <string_view>

/// The Edit menu's names of the steps the Placed Items list takes, after
/// "Undo " and "Redo ". Names and types as the document holds them
/// (Windows-1252 bytes).
namespace ZItemStepNames {
/// "Delete Victory Location 2 'Church'" (v counted from 0).
QString DeleteVictory(int v, std::string_view name);
/// "Rename Victory Location 2 to 'Church'".
QString RenameVictory(int v, std::string_view name);
/// "Set Points of 'Church' to 25".
QString SetPoints(std::string_view name, unsigned points);
/// "Clear Positions of 'RIFLE' in Slot 01" (the type's padding dropped).
QString ClearPositions(int slot, std::string_view unitType);
} // namespace ZItemStepNames
