/*
 * Turns a finished reading into sentences for the user, appended to m_notes of the result. One
 * note names a run of unit lines that could have gone into several sections, the other gathers the
 * unit types missing from kUnitTypes. Neither touches the units or the status. The second walks
 * m_sections, so it finds only what has already been put there.
 */
#include "ZDeployNotes.h"

#include "doc/ZRosterTexts.h"

#include <algorithm>
#include <string>
#include <utility>

namespace {
/// "A", "A and B", "A, B and C"; last joins the final two ("and", "or").
std::string Listed(const std::vector<std::string>& items, const char* last)
{
    std::string text;
    for (std::size_t i = 0; i < items.size(); ++i) {
        if (i > 0)
            text += i + 1 == items.size() ? std::string(" ") + last + " " : std::string(", ");
        text += items[i];
    }
    return text;
}

std::vector<std::string> Names(const std::vector<int>& sections)
{
    std::vector<std::string> names;
    for (const int s : sections)
        names.push_back(ZRosterTexts::SectionLabel(s));
    return names;
}
} // namespace

namespace ZDeployNotes {
void AddWithoutHeader(ZDeployReadResult& result, const std::vector<ZDeployReadResult::Unit>& run,
                      const std::vector<int>& candidates, const std::vector<int>& used)
{
    // With a single candidate the place was never in doubt, so no note is left.
    if (run.empty() || candidates.size() < 2)
        return;
    const std::string first = std::to_string(run.front().line);
    const std::string last = std::to_string(run.back().line);
    const std::string lines = run.size() == 1   ? "Line " + first + " has"
                              : run.size() == 2 ? "Lines " + first + " and " + last + " have"
                                                : "Lines " + first + " to " + last + " have";
    result.m_notes.push_back(lines + " no section header and could belong to " + Listed(Names(candidates), "or") +
                             "; read into " + Listed(Names(used), "and") +
                             " (units without a header go to the first section they can belong to, 30 to a section).");
}

void AddUnknownTypes(ZDeployReadResult& result)
{
    std::vector<std::pair<std::string, std::vector<std::string>>> unknown; // type, its lines
    for (const ZDeployReadResult::Section& section : result.m_sections) {
        for (const ZDeployReadResult::Unit& unit : section.units) {
            const std::string_view type = unit.unitType.View();
            if (std::find(ZRosterTexts::kUnitTypes.begin(), ZRosterTexts::kUnitTypes.end(), type) !=
                ZRosterTexts::kUnitTypes.end())
                continue;
            auto it = std::find_if(unknown.begin(), unknown.end(), [&](const auto& entry) { return entry.first == type; });
            // A new type goes to the end, which keeps the notes in the order of first finding. The
            // insertion may move the entries, so the iterator is taken afresh from its return
            // value.
            if (it == unknown.end())
                it = unknown.insert(unknown.end(), {std::string(type), {}});
            it->second.push_back(std::to_string(unit.line));
        }
    }
    for (const auto& [type, lines] : unknown)
        result.m_notes.push_back((lines.size() == 1 ? "Line " : "Lines ") + Listed(lines, "and") +
                                 ": unknown unit type \"" + type + "\", kept as read.");
}
} // namespace ZDeployNotes
