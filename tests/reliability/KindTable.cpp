// Files of each kind, and files whose kind is not plain, for every reader:
// a reader refuses a file plainly of another kind and reads every other.
#include "BadInputSupport.h"

#include <string>
#include <vector>

namespace BadInput {
namespace {
/// A map of rows rows of 75 tile numbers.
std::string MapOfRows(int rows)
{
    std::vector<std::string> lines = {"Map07 the ridge", "75", std::to_string(rows), "", "", "", "", ""};
    for (int r = 0; r < rows; ++r) {
        std::string row;
        for (int c = 0; c < 75; ++c)
            row += (c ? " " : "") + std::to_string((r * 75 + c) % 1170);
        lines.push_back(row);
    }
    lines.push_back("END");
    return CrLfFile(lines);
}

/// The default scenario file with line 1 first and victory location 1 victory.
std::string ScenarioOf(const std::string& first, const std::string& victory = "None\t\t\t0\t0\t0")
{
    std::vector<std::string> lines = CrLfLines(ReadWholeFile(ZOVRANE_FIXTURES "/scenario_defaults.txt"));
    lines[0] = first;
    lines[11] = victory;
    return CrLfFile(lines);
}
} // namespace

std::vector<KindRow> KindRows()
{
    std::string twentyNumbers;
    for (int k = 0; k < 20; ++k)
        twentyNumbers += std::to_string(k) + " ";
    return {
        {"map", MapOfRows(45), "map", "line 9 is a row of 75 numbers"},
        {"scenario", ScenarioOf("29\tRidge"), "scenario", "line 1 begins with \"29\" and a tab"},
        {"scenario_of_one_line", "29\tRidge\r\n", "scenario", "line 1 begins with \"29\" and a tab"},
        {"scenario_without_its_29", ScenarioOf("Ridge"), "scenario", "lines 27 to 29 are \"15\", \"10\" and \"1800\""},
        {"deploy", CrLfFile({"BEGIN-DEPLOY US 50", "RIFLE           3 10   4 10   5 11", "END-DEPLOY", "",
                         "BEGIN-DEPLOY GERMAN 50", "END-DEPLOY", "", "BEGIN-DEPLOY US-HYPOTHETICAL", "END-DEPLOY", "",
                         "BEGIN-DEPLOY GERMAN-HYPOTHETICAL", "END-DEPLOY"}),
         "deploy", "line 1 begins with \"BEGIN-DEPLOY\""},
        // Every section NO: a unit line without a header, the empty line after section 4.
        {"deploy_of_no_sections", CrLfFile({"RIFLE           3 10   4 10   5 11", ""}), "deploy",
         "line 1 is a unit line of a deploy file"},
        {"picture", std::string("\x89PNG\r\n\x1a\n\0\0\0\rIHDR\0\0\x03\x20", 20), "binary", "byte 9 is a NUL"},
        {"control_bytes", "\x1b[1mbold\x1b[0m\r\n", "binary", "2 of its first 14 bytes are control characters"},
        // No plain kind: each reader reads it as the game would.
        {"line_of_text", "Shopping list: bread\r\n", "", ""},
        {"map_of_short_rows", CrLfFile({"Map07", "75", "2", "", "", "", "", "", "1 2 3", "4 5 6", "END"}), "", ""},
        {"marks_of_two_kinds", ScenarioOf("29\tRidge", twentyNumbers + "\t\t\t1\t2\t3"), "", ""},
    };
}

std::vector<std::string> KindReaders()
{
    return {"map", "scenario", "deploy"};
}

} // namespace BadInput
