/*
 * Tells whether the scenario and deploy work differ from what was last saved or read, by writing
 * each file in memory and comparing the bytes with a copy kept at its clean point. Set stores a
 * new clean point, Refresh compares both files again after a change, and IsModified gives the
 * result of the last comparison.
 */
#include "ZSavedFiles.h"

#include "deploy/core/DeployWriter.h"
#include "scenario/core/ScenarioWriter.h"

ZSavedFiles::ZSavedFiles(const CZovraneDoc& doc, QObject* parent) : QObject(parent), m_doc(doc)
{
    for (File file : {kScenarioFile, kDeployFile})
        m_files[file].clean = WorkBytes(file);
}

bool ZSavedFiles::HasUnsavedWork() const
{
    return IsModified(kScenarioFile) || IsModified(kDeployFile);
}

std::optional<std::string> ZSavedFiles::SaveBytes(File file) const
{
    if (file == kDeployFile)
        return WriteDeployFile(m_doc);
    return WriteScenarioFileOfFields(m_doc);
}

std::optional<std::string> ZSavedFiles::WorkBytes(File file) const
{
    if (file == kDeployFile)
        return WriteDeployFile(m_doc);
    return WriteScenarioFileOfFields(m_doc, false);
}

void ZSavedFiles::SetFileSaved(File file, const QString& path)
{
    Set(file, path, WorkBytes(file));
}

void ZSavedFiles::SetFileModified(File file, const QString& path)
{
    Set(file, path, std::nullopt);
}

void ZSavedFiles::Reset()
{
    // Each SetFileSaved would emit both signals; with them held back, listeners hear once, when
    // both files are reset.
    QSignalBlocker blocker(this);
    SetFileSaved(kScenarioFile, QString());
    SetFileSaved(kDeployFile, QString());
    blocker.unblock();
    emit fileStateChanged();
}

void ZSavedFiles::Refresh()
{
    bool changed = false;
    // Both states are stored before the signal, so a listener asking HasUnsavedWork gets no
    // half-updated answer.
    for (File file : {kScenarioFile, kDeployFile}) {
        const bool modified = Differs(file);
        changed = changed || modified != m_files[file].modified;
        m_files[file].modified = modified;
    }
    if (changed)
        emit fileStateChanged();
}

// Work with no clean point, or that SAVE would refuse, is never the file.
bool ZSavedFiles::Differs(File file) const
{
    const std::optional<std::string>& clean = m_files[file].clean;
    if (!clean)
        return true;
    const std::optional<std::string> now = WorkBytes(file);
    return !now || *now != *clean;
}

void ZSavedFiles::Set(File file, const QString& path, std::optional<std::string> clean)
{
    State& state = m_files[file];
    state.path = path;
    state.clean = std::move(clean);
    // Differs reads the stored clean point, so this has to follow its assignment.
    state.modified = Differs(file);
    emit cleanPointSet();
    emit fileStateChanged();
}
