#pragma once

#include <QString>

#include <string>
#include <string_view>

/// The names of the edit history's steps, as the Edit menu shows them
/// after "Undo " and "Redo " ("Place Flag 'Crossroads'"). Names and types
/// are given as the document holds them (Windows-1252 bytes); file names as
/// the widgets show them (ZPathText::FileName).
namespace ZStepNames {
/// "DEPLOY US 1" .. "DEPLOY GE 4", the zone list's entry of zone 0..7.
QString ZoneEntry(int zone);
/// "Capture Zone 'DEPLOY US 1'"; several zones: "Capture Zones 'DEPLOY US 1', 'DEPLOY GE 1'".
QString CaptureZones(unsigned zoneMask);
/// "Switch On 'DEPLOY US 2'" or "Switch Off 'DEPLOY US 2'".
QString SwitchZone(int zone, bool on);
/// "Place Flag" while armed; "Place Flag 'Crossroads'" once the location is named.
QString PlaceFlag(std::string_view name = {});
/// "Clear Flag" while armed; "Clear Flag 'Crossroads'" with the name of the location emptied.
QString ClearFlag(std::string_view name = {});
/// "Insert 'RIFLE' into Slot 01" (slot 0..29; the type's padding dropped).
QString InsertUnit(int slot, std::string_view unitType);
/// "Free Slot 01".
QString FreeSlot(int slot);
/// "Place 'RIFLE' of Slot 01".
QString PlaceUnit(int slot, std::string_view unitType);
/// "Place Hypothetical Position of Slot 01".
QString PlaceHypothetical(int slot);
/// "Change % Used of AMERICAN SIDE 0 to '75'".
QString ChangeValue(const QString& section, const QString& value);
/// "Set AMERICAN SIDE 1 to NO".
QString SetYesNo(const QString& section, const QString& word);
/// "Load Map 'Map101'"; "Load Map" when no file was chosen.
QString LoadMap(const QString& fileName);
/// "Open Scenario 'Scenario101'".
QString OpenScenario(const QString& fileName);
/// "Load Deploy File 'Deploy101'".
QString LoadDeployFile(const QString& fileName);
/// "New".
QString NewDocument();
/// "Open 'notes.txt'".
QString OpenDocument(const QString& fileName);
/// The Undo item's name for an edit armed and not finished: "Capture Zone 'DEPLOY US 1' (unfinished)".
QString Unfinished(const QString& step);
} // namespace ZStepNames
