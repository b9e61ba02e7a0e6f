/*
 * Copies the file dialogs' paths between the settings and a ZDialogPlaces, both directions using
 * the same key table, so what Write stores Read finds again.
 */
#include "ZDialogPlacesProfile.h"

#include "ui/qt/ZDialogPlaces.h"
#include "ui/qt/ZPathText.h"

#include <QSettings>

#include <array>

namespace {
const QString kGroup = QStringLiteral("File Dialogs/");
// Indexed by the ZDialogPlaces::Kind value, so the order must match that enum: kind 1 is kept
// under "File Dialogs/Scenario".
const std::array<QString, ZDialogPlaces::kKindCount> kKindKeys = {
    QStringLiteral("Map"), QStringLiteral("Scenario"), QStringLiteral("Deploy"), QStringLiteral("Document")};
const QString kFolderKey = QStringLiteral("Folder");

// A missing key yields a null QVariant, hence an empty string and no error.
std::string PathAt(const QSettings& profile, const QString& key)
{
    return ZPathText::ToBytes(profile.value(kGroup + key).toString());
}

void SetPath(QSettings& profile, const QString& key, const std::string& path)
{
    // Removing the key keeps a path from an earlier run from coming back at the next Read.
    if (path.empty())
        profile.remove(kGroup + key);
    else
        profile.setValue(kGroup + key, ZPathText::ToQString(path));
}
} // namespace

void ZDialogPlacesProfile::Read(const QSettings& profile, ZDialogPlaces& places)
{
    std::array<std::string, ZDialogPlaces::kKindCount> paths;
    for (int kind = 0; kind < ZDialogPlaces::kKindCount; ++kind)
        paths[kind] = PathAt(profile, kKindKeys[kind]);
    places.Restore(paths, PathAt(profile, kFolderKey));
}

void ZDialogPlacesProfile::Write(QSettings& profile, const ZDialogPlaces& places)
{
    for (int kind = 0; kind < ZDialogPlaces::kKindCount; ++kind)
        SetPath(profile, kKindKeys[kind], places.LastPath(ZDialogPlaces::Kind(kind)));
    SetPath(profile, kFolderKey, places.LastFolder());
}
