/*
 * Composes the wording of edit history steps from fixed English phrases and the names, slots and
 * zones passed in. The functions keep no state: the small helpers decode Windows-1252 bytes, quote
 * names and number slots, so that the steps share one style. File names and section titles arrive
 * as QString and are not decoded here.
 */
#include "ZStepNames.h"

#include "doc/ZZoneSwitches.h"
#include "ui/qt/ZWindows1252Text.h"

#include <QStringList>

namespace {
QString Quoted(const QString& text) { return QLatin1Char('\'') + text + QLatin1Char('\''); }

QString Named(const QString& step, std::string_view name)
{
    return name.empty() ? step : step + QLatin1Char(' ') + Quoted(ZWindows1252Text::ToQString(name));
}

// Slots count from 0 in the document and from 1 on screen, padded to two digits: 0 gives 01, 29
// gives 30.
QString SlotNumber(int slot) { return QStringLiteral("%1").arg(slot + 1, 2, 10, QLatin1Char('0')); }

QString UnitType(std::string_view unitType) { return ZWindows1252Text::ToQString(unitType).trimmed(); }
} // namespace

namespace ZStepNames {
QString ZoneEntry(int zone)
{
    // zone indexes the table directly, so it has to be 0 to 7.
    return QString::fromLatin1(kZoneOnEntries[std::size_t(zone)]);
}

QString CaptureZones(unsigned zoneMask)
{
    QStringList zones;
    // Bit z stands for zone z, so a mask of 0x11 names zones 0 and 4, US 1 and GE 1.
    for (int z = 0; z < 8; ++z)
        if (zoneMask & (1u << z))
            zones.append(Quoted(ZoneEntry(z)));
    return (zones.size() == 1 ? QStringLiteral("Capture Zone ") : QStringLiteral("Capture Zones "))
           + zones.join(QStringLiteral(", "));
}

QString SwitchZone(int zone, bool on)
{
    return (on ? QStringLiteral("Switch On ") : QStringLiteral("Switch Off ")) + Quoted(ZoneEntry(zone));
}

QString PlaceFlag(std::string_view name) { return Named(QStringLiteral("Place Flag"), name); }

QString ClearFlag(std::string_view name) { return Named(QStringLiteral("Clear Flag"), name); }

QString InsertUnit(int slot, std::string_view unitType)
{
    // Both values go into one arg call, which fills the markers in a single pass: a % in the unit
    // type is not taken for a marker.
    return QStringLiteral("Insert %1 into Slot %2").arg(Quoted(UnitType(unitType)), SlotNumber(slot));
}

QString FreeSlot(int slot) { return QStringLiteral("Free Slot ") + SlotNumber(slot); }

QString PlaceUnit(int slot, std::string_view unitType)
{
    return QStringLiteral("Place %1 of Slot %2").arg(Quoted(UnitType(unitType)), SlotNumber(slot));
}

QString PlaceHypothetical(int slot) { return QStringLiteral("Place Hypothetical Position of Slot ") + SlotNumber(slot); }

QString ChangeValue(const QString& section, const QString& value)
{
    // simplified trims the title and turns each run of blanks inside it into one space.
    return QStringLiteral("Change % Used of ") + section.simplified() + QStringLiteral(" to ") + Quoted(value);
}

QString SetYesNo(const QString& section, const QString& word)
{
    return QStringLiteral("Set ") + section.simplified() + QStringLiteral(" to ") + word;
}

QString LoadMap(const QString& fileName)
{
    return fileName.isEmpty() ? QStringLiteral("Load Map") : QStringLiteral("Load Map ") + Quoted(fileName);
}

QString OpenScenario(const QString& fileName) { return QStringLiteral("Open Scenario ") + Quoted(fileName); }

QString LoadDeployFile(const QString& fileName) { return QStringLiteral("Load Deploy File ") + Quoted(fileName); }

QString NewDocument() { return QStringLiteral("New"); }

QString OpenDocument(const QString& fileName) { return QStringLiteral("Open ") + Quoted(fileName); }

QString Unfinished(const QString& step) { return step + QStringLiteral(" (unfinished)"); }
} // namespace ZStepNames
