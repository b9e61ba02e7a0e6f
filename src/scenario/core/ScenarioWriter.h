#pragma once

#include <optional>
#include <string>
#include <string_view>

class CZovraneDoc;

/// The bytes of the 29 lines of a scenario file, CR LF line ends: "29\t"
/// and name, number, map name, 8 zone lines, 15 victory lines, "15", "10",
/// "1800". name, number and mapName are the texts of the form's fields. A
/// line break or a tab inside any field is written as a blank, so the file
/// always has its 29 lines and each line its fields.
std::string WriteScenarioFile(const CZovraneDoc& doc, std::string_view name, std::string_view number,
                              std::string_view mapName);

/// The bytes SAVE writes for the document as it stands: the name, number
/// and map-name fields' texts, which the document keeps in UTF-8, turned
/// into the game's Windows-1252 bytes (the number cut to three). Nothing
/// when the name or the number holds a character without a byte, which
/// SAVE refuses to write. Without withMapName the map-name line is left
/// blank: what remains is the scenario's own work, which loading a map
/// does not change.
std::optional<std::string> WriteScenarioFileOfFields(const CZovraneDoc& doc, bool withMapName = true);
