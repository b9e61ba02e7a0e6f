#pragma once

class QSettings;
class ZDialogPlaces;

/// Where the file dialogs open, kept in the profile between runs: the group
/// "File Dialogs" holds the last file of each kind ("Map", "Scenario",
/// "Deploy", "Document") and the folder last used ("Folder").
namespace ZDialogPlacesProfile {
/// The places the profile keeps, into places.
void Read(const QSettings& profile, ZDialogPlaces& places);
/// places into the profile; a kind not used leaves no key.
void Write(QSettings& profile, const ZDialogPlaces& places);
} // namespace ZDialogPlacesProfile
