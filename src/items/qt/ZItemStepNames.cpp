/*
 * Builds the step texts from zero-based numbers and Windows-1252 bytes: names go through Quoted,
 * which decodes, trims and quotes them, and locations and slots are shown counted from one.
 */
#include "ZItemStepNames.h"

#include "ui/qt/ZWindows1252Text.h"

namespace {
QString Quoted(std::string_view bytes)
{
    return QLatin1Char('\'') + ZWindows1252Text::ToQString(bytes).trimmed() + QLatin1Char('\'');
}
} // namespace

QString ZItemStepNames::DeleteVictory(int v, std::string_view name)
{
    return QStringLiteral("Delete Victory Location %1 %2").arg(v + 1).arg(Quoted(name));
}

QString ZItemStepNames::RenameVictory(int v, std::string_view name)
{
    return QStringLiteral("Rename Victory Location %1 to %2").arg(v + 1).arg(Quoted(name));
}

QString ZItemStepNames::SetPoints(std::string_view name, unsigned points)
{
    return QStringLiteral("Set Points of %1 to %2").arg(Quoted(name)).arg(points);
}

QString ZItemStepNames::ClearPositions(int slot, std::string_view unitType)
{
    // Width 2 filled with '0' turns slot 0 into "01" and slot 11 into "12".
    return QStringLiteral("Clear Positions of %1 in Slot %2")
        .arg(Quoted(unitType))
        .arg(slot + 1, 2, 10, QLatin1Char('0'));
}
