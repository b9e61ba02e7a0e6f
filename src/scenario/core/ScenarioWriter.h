#pragma once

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
